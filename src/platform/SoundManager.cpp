/*
 * Plays one piece of music and up to 16 overlapping effects through SDL_mixer, with the player's
 * switches stored in the key store. A null `mixer_` means a silent run, so each use of the device
 * tests it, while switches and `played` work all the same. Music is remembered as a path and a
 * loop flag, and `startMusic` works out from these and the switch what should sound.
 */
#include "platform/SoundManager.h"

#include "base/Log.h"
#include "base/Resources.h"
#include "platform/KeyStore.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <fmt/core.h>

#include <map>

namespace ironshoal {
namespace {

constexpr auto MUSIC_KEY = "music";
constexpr auto EFFECTS_KEY = "sound_effects";
constexpr auto OFF = "off";

// Reports a missing file and gives an empty path instead, so callers go on without a check of
// their own.
std::string fileOf(const std::string& path) {
    const auto file = Resources::getInstance().find(path);
    if (!file) {
        reportFault("<SoundManager> no such sound: " + path);
    }
    return file.value_or("");
}

// The sound library's own lines on a machine without a device would only repeat, in its words, the one line that
// the game prints itself.
void quietly(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/, ...) {
}

} // namespace

/// The open sound device and what has been loaded for it.
class SoundManager::Mixer {
public:
    static std::unique_ptr<Mixer> open() {
        constexpr int SAMPLE_RATE = 44100;
        constexpr int STEREO = 2;
        constexpr int BUFFER_SAMPLES = 1024;
        constexpr int VOICES = 16;
        // ALSA prints while the device is being opened, so the handler has to be in place before
        // `Mix_OpenAudio`.
        snd_lib_error_set_handler(quietly);
        if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) {
            ASSERT(std::string("<SoundManager> playing silently: ") + Mix_GetError(), DEBUG_WARN);
            fmt::print(stderr, "ironshoal: there is no sound device, so the game plays silently\n");
            return nullptr;
        }
        Mix_AllocateChannels(VOICES);
        return std::make_unique<Mixer>();
    }

    // SDL_mixer needs music and chunks freed before the audio is closed, so the maps are emptied
    // by hand: as members they would otherwise outlive this body.
    ~Mixer() {
        musics_.clear();
        effects_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Loads a file at its first use and keeps it for later plays. A failed load leaves a null
    // entry, so the next call tries again.
    Mix_Music* music(const std::string& file) {
        auto& music = musics_[file];
        if (!music) {
            music.reset(Mix_LoadMUS(file.c_str()));
        }
        return music.get();
    }

    Mix_Chunk* effect(const std::string& file) {
        auto& effect = effects_[file];
        if (!effect) {
            effect.reset(Mix_LoadWAV(file.c_str()));
        }
        return effect.get();
    }

private:
    struct Release {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    };

    std::map<std::string, std::unique_ptr<Mix_Music, Release>> musics_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Release>> effects_;
};

SoundManager::SoundManager(Audio audio) : mixer_(audio == Audio::Device ? Mixer::open() : nullptr) {}

SoundManager::~SoundManager() = default;

void SoundManager::playMusic(const std::string& path, bool loop) {
    music_ = path;
    loop_ = loop;
    startMusic();
}

void SoundManager::startMusic() {
    constexpr int FOREVER = -1;
    // Halting comes first, so that switching music off, or replacing it by an empty path, ends
    // what was sounding.
    if (mixer_) {
        Mix_HaltMusic();
    }
    if (music_.empty() || !getMusicState()) {
        return;
    }
    // The lookup runs before the test of `mixer_`, so a missing file is reported on a silent
    // machine too.
    if (const auto file = fileOf(music_); mixer_) {
        Mix_PlayMusic(mixer_->music(file), loop_ ? FOREVER : 1);
    }
    played.dispatchEvent(music_);
}

void SoundManager::playEffect(const std::string& path) {
    constexpr int ANY_VOICE = -1;
    if (path.empty() || !getEffectState()) {
        return;
    }
    if (const auto file = fileOf(path); mixer_) {
        // With all 16 voices busy SDL_mixer finds no free channel and the effect is not heard, yet
        // `played` still fires.
        Mix_PlayChannel(ANY_VOICE, mixer_->effect(file), 0);
    }
    played.dispatchEvent(path);
}

void SoundManager::preloadMusic(const std::string& path) {
    if (mixer_) {
        mixer_->music(fileOf(path));
    }
}

void SoundManager::preloadEffect(const std::string& path) {
    if (mixer_) {
        mixer_->effect(fileOf(path));
    }
}

bool SoundManager::getMusicState() const {
    return KeyStore::getInstance().get(MUSIC_KEY) != OFF;
}

void SoundManager::setMusicState(bool on) {
    if (on != getMusicState()) {
        // Stored first, because `startMusic` reads the switch back.
        KeyStore::getInstance().set(MUSIC_KEY, on ? "" : OFF);
        startMusic();
    }
}

bool SoundManager::getEffectState() const {
    return KeyStore::getInstance().get(EFFECTS_KEY) != OFF;
}

void SoundManager::setEffectState(bool on) {
    KeyStore::getInstance().set(EFFECTS_KEY, on ? "" : OFF);
}

} // namespace ironshoal
