/// Builds widget trees from layout files; docs/layouts.md describes their format.
#pragma once

#include "base/Service.h"
#include "engine/Layout.h"
#include "engine/Text.h"

namespace ironshoal {

/// What a layout says about a rich text, whose markup the engine itself does not know.
struct RichTextKeys {
    std::string text;
    float fontSize;
    Color color;
    HAlign alignment;
    float leading;
    std::optional<float> width;
};

/// Files are parsed once and kept. A missing or malformed file, an unknown key and an unknown style are faults.
class LayoutLoader : public Service<LayoutLoader> {
public:
    LayoutLoader();
    ~LayoutLoader();

    /// Every text of a layout passes through the translator as it is loaded.
    void setTranslator(Callback<std::string(std::string_view)> translator) { translator_ = std::move(translator); }

    void setRichTextMaker(Callback<Ref<Node>(const RichTextKeys&)> maker) { richTextMaker_ = std::move(maker); }

    /// A new tree. The root is pinned within the design space, which it fills unless it says otherwise.
    Ref<Layout> load(std::string_view path);
    /// Makes `root` the layout's root, so that a class can be its own layout. A size that it has already stands in
    /// for the design space.
    void loadInto(Layout& root, std::string_view path);

    /// Forgets the parsed files, as after an update.
    void reload();

private:
    struct Files;
    class Builder;

    std::unique_ptr<Files> files_;
    Callback<Ref<Node>(const RichTextKeys&)> richTextMaker_;
    Callback<std::string(std::string_view)> translator_;
};

} // namespace ironshoal
