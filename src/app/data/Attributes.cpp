/*
 * Answers two display questions about an effect type from one constant table: its translated name
 * and the path of its icon. Both getters search by `type` and give an empty string when nothing
 * fits.
 */
#include "app/data/Attributes.h"

#include "app/config/IconFolders.h"
#include "framework/Language.h"

#include <algorithm>

namespace ironshoal {
namespace {

struct Attribute {
    EffectType type;
    // The id of a text, translated only when the name is asked for, so that the table can stay a
    // compile-time constant.
    int name;
    // Null for an attribute without a picture; `GetAttributeIcon` checks this before it builds a
    // path.
    const char* icon;
};

constexpr std::array ATTRIBUTES{
    Attribute{ADD_HITRATE, 2229, "techno_jingzhun_icon.png"},
    Attribute{ADD_DODGE, 2231, "skill_ganrao_icon.png"},
    Attribute{ADD_ERUPT, 2230, "skill_baoji_icon.png"},
    Attribute{ADD_BLOCK, 2232, "skill_jianren_icon.png"},
    Attribute{ADD_LIFE, 2228, "jijia_life_icon.png"},
    Attribute{ADD_ATTACK, 1323, nullptr},
    Attribute{ADD_CRITICAL_DAMAGE, 1324, "attacktype_baoshang_icon.png"},
    Attribute{ADD_REDUCE_CRITICAL_DAMAGE, 1325, "attacktype_kangbao_icon.png"},
};

} // namespace

std::string GetAttributeName(EffectType type) {
    const auto attribute = std::ranges::find(ATTRIBUTES, type, &Attribute::type);
    return attribute != ATTRIBUTES.end() ? display::trans(attribute->name) : "";
}

std::string GetAttributeIcon(EffectType type) {
    const auto attribute = std::ranges::find(ATTRIBUTES, type, &Attribute::type);
    return attribute != ATTRIBUTES.end() && attribute->icon ? iconPath(attribute->icon) : "";
}

} // namespace ironshoal
