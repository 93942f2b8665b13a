/// Plays the music and the sound effects, and keeps the player's switches for them.
#pragma once

#include "base/Service.h"
#include "base/Signal.h"

#include <memory>
#include <string>

namespace ironshoal {

enum class Audio { Device, Silent };

/// Paths are resource paths. An empty one plays nothing, and so does a machine without a sound device.
class SoundManager : public Service<SoundManager> {
public:
    explicit SoundManager(Audio audio);
    ~SoundManager();

    /// Replaces the music. While music is switched off it is only noted, and starts when the switch goes on.
    void playMusic(const std::string& path, bool loop);
    void playEffect(const std::string& path);
    void preloadMusic(const std::string& path);
    void preloadEffect(const std::string& path);

    bool getMusicState() const;
    void setMusicState(bool on);
    bool getEffectState() const;
    void setEffectState(bool on);

    /// The path of every music or effect as it starts, with or without a device.
    Signal<const std::string&> played;

private:
    class Mixer;

    void startMusic();

    std::unique_ptr<Mixer> mixer_;
    std::string music_;
    bool loop_ = false;
};

} // namespace ironshoal
