/// A file in the data folder that is encrypted with the installation's own key. Only their owner can read the two.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ironshoal {

class SealedFile {
public:
    SealedFile(const std::string& folder, const std::string& name)
        : file_(folder + "/" + name), keyFile_(folder + "/device.key") {}

    /// Nothing when there is no file, or a damaged one, which is then set aside.
    std::optional<std::string> read() const;
    /// Replaces the content in one step. A failure is logged.
    bool write(std::string_view content) const;
    /// Renames the file, so that no later `write` destroys what might still be rescued.
    void setAside() const;

private:
    std::optional<std::string> keyForWriting() const;

    std::string file_;
    std::string keyFile_;
};

} // namespace ironshoal
