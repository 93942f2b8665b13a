/// A fresh folder that is removed, with all it holds, when the object goes.
#pragma once

#include <string>

namespace ironshoal {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace ironshoal
