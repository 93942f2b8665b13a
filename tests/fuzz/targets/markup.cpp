/// Any bytes as markup, laid out as rich text in a wide and in a narrow label; and as a player's text,
/// which must never become more than characters.

#include "framework/mComponent/LabelElement.h"
#include "framework/xml/Literal.h"
#include "framework/xml/XMLDecode.h"
#include "fuzz/Fuzz.h"
#include "support/Driver.h"

namespace ironshoal::fuzz {

void run(std::string_view input) {
    static Driver game;
    for (const float width : {590.0F, 10.0F}) {
        const auto label = create<LabelElement>(std::string(input));
        label->setDimentWidth(width);
        label->updataViewRightNow();
    }
    game.step();
    // Markup that names a missing image is a fault, but no finding.
    game.takeFaults();

    for (const XMLRecord& record : XMLDecode::decodexml(literal(input))) {
        if (!(record.src + record.e + record.className).empty() || record.color || record.size || record.align) {
            throw std::logic_error("literal text was read as markup");
        }
    }
}

std::vector<std::string> words() {
    return {"<span",
            "</span>",
            "<p",
            "</p>",
            "<img",
            "<event",
            "</event>",
            ">",
            "/>",
            "<",
            "'",
            " ",
            "\n",
            "word",
            "机甲",
            " size='0'",
            " size='-3'",
            " size='1e9'",
            " size='nan'",
            " color='f'",
            " class='",
            " align='2'",
            " e='1'",
            " src='../../etc/passwd'",
            " src='ui_star.png' imgtype='1'",
            " src='res/images/window_bg.png'"};
}

} // namespace ironshoal::fuzz
