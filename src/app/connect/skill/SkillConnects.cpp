/*
 * Sends the requests that raise or reset skills and answers their success with a toast, a finished
 * guide step or both. Raising a skill changes no level here, since that comes by push; the reset
 * is the exception and clears the skill box itself.
 */
#include "app/connect/skill/SkillConnects.h"

#include "app/Presenter.h"
#include "app/data/player/Player.h"
#include "app/data/skill/SkillBox.h"
#include "framework/Guidance.h"

namespace ironshoal {
namespace {

constexpr int TEXT_LEARNT = 10027;
constexpr int TEXT_LEVELLED = 10028;
constexpr int TEXT_RESET = 10065;

constexpr int GUIDE_STEP_LEARN_SKILL = 1903;

} // namespace

// The name is copied because the toast is shown when the reply arrives, and the skill may be gone
// by then.
SkillConnect::SkillConnect(SkillRequest type, const Skill& skill) : ResultConnect(type), skillName_(skill.getName()) {
    skill.byteWrite(writeData());
}

void SkillLearnConnect::onSuccess(ByteBuffer&) {
    Guidance::getInstance().finishStep(GUIDE_STEP_LEARN_SKILL);
    showToast(TEXT_LEARNT, skillName_);
}

void SkillLevelupConnect::onSuccess(ByteBuffer&) {
    showToast(TEXT_LEVELLED, skillName_);
}

void SkillLearnByDiamondConnect::onSuccess(ByteBuffer&) {
    // Learning with diamonds must finish the same guide step as learning with medals, or the guide
    // would wait on.
    Guidance::getInstance().finishStep(GUIDE_STEP_LEARN_SKILL);
}

SkillRestConnect::SkillRestConnect() : ResultConnect(SkillRequest::RESET) {}

void SkillRestConnect::onSuccess(ByteBuffer& reply) {
    Player& player = Player::getInstance();
    // The reply holds the new count itself, so nothing is added up here.
    player.setStatus(STATUS_SKILLREST_COUNT, reply.readShort());
    player.skillBox().initskills();
    showToast(TEXT_RESET);
}

} // namespace ironshoal
