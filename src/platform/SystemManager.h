/// What the client knows about the device that it runs on.
#pragma once

#include "base/Edition.h"
#include "base/Service.h"

#include <string>
#include <string_view>

namespace ironshoal {

/// The builds differ in a few fixed places. This is a value of the run, so that one program can take every road.
enum class Platform { Phone, Android, Desktop };

class SystemManager : public Service<SystemManager> {
public:
    SystemManager(Edition edition, Platform platform, std::string dataDir)
        : edition_(edition), platform_(platform), dataDir_(std::move(dataDir)) {}

    Edition getEdition() const { return edition_; }
    int getCountry() const { return static_cast<int>(edition_); }
    Platform getPlatform() const { return platform_; }

    /// The folder of everything that the client stores. Neither folder ends in a slash.
    const std::string& getDataDir() const { return dataDir_; }
    std::string getDownloadDir() const { return dataDir_ + "/download"; }

    /// Makes a folder and those above it; true when it exists afterwards.
    static bool createDir(const std::string& folder);

    /// The edition for a locale name such as "zh_TW.UTF-8"; English for a language that has none.
    static Edition editionOfLocale(std::string_view locale);
    static Edition defaultEdition();
    static std::string defaultDataDir();

private:
    Edition edition_;
    Platform platform_;
    std::string dataDir_;
};

} // namespace ironshoal
