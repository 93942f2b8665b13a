/// Fights written by hand, for scenarios and pictures that need a particular course.
#pragma once

#include "app/config/Reward.h"
#include "app/data/fight/FightScene.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "command/fightManager.h"
#include "command/windows/CombatWindows.h"
#include "framework/display.h"
#include "support/Driver.h"

namespace ironshoal {

/// Fighters have the ids 1 to 6 on the left and 11 to 16 on the right, and 100 mechas of 100 life each.
struct StagedFight {
    static constexpr int RIGHT = 10;
    static constexpr int ENEMY_NAME = 612000;
    static constexpr int ENEMY_LEVEL = 26;

    struct Blow {
        int target = 0;
        FightActionType type = FightActionType::Hit;
        int damage = 1240;
    };

    struct Attack {
        /// 0 leaves the attacker's own action out.
        int attacker = 0;
        std::vector<Blow> blows;
    };

    /// The mechas by slot; 0 for an empty one.
    std::vector<int> left{10003, 10013, 10022, 10033, 10024, 10015};
    std::vector<int> right{10002, 10014, 10021, 10034, 10025, 10005};
    std::vector<std::vector<Attack>> rounds;
    bool won = true;
    bool damaged = false;
    bool replay = false;
    FightType type = FightType::Campaign;
    /// With stars comes an award.
    std::optional<int> stars;
    std::vector<SidCount> items;

    /// Opens the fight window, and returns in the frame in which it has opened.
    void show(Driver& game) const {
        ByteBuffer data = write();
        const auto record = std::make_shared<FightScene>(replay);
        record->bytesRead(data);
        fightManager::loadtexture(handler(&game, [record] {
            display::closeLoading();
            display::showWindow(windows::fightScene, {record});
        }));
        game.waitFor("fightScene");
    }

private:
    ByteBuffer write() const {
        ByteBuffer out;
        if (!replay) {
            out.writeInt(1).writeShort(1).writeByte(damaged);
        }
        out.writeByte(static_cast<int>(type)).writeByte(30).writeByte(won);
        // The commander who is logged in meets the campaign's enemy, under the names that a fight in play shows.
        const Player& player = Player::getInstance();
        out.writeUTF(player.name()).writeUTF("").writeByte(player.level());
        out.writeUTF(display::trans(ENEMY_NAME)).writeUTF("").writeByte(ENEMY_LEVEL);
        writeSide(out, left, 0);
        writeSide(out, right, RIGHT);
        out.writeByte(std::ssize(rounds));
        for (int number = 0; const auto& round : rounds) {
            out.writeByte(++number).writeByte(std::ssize(round));
            for (const Attack& attack : round) {
                writeAttack(out, attack);
            }
        }
        out.writeByte(stars.has_value());
        if (stars) {
            out.writeByte(*stars).writeInt(1800).writeInt(0).writeInt(0).writeByte(std::ssize(items));
            for (const auto [sid, count] : items) {
                out.writeShort(sid).writeInt(count);
            }
            out.writeByte(0).writeByte(0);
        }
        return out;
    }

    static void writeSide(ByteBuffer& out, const std::vector<int>& mechas, int id) {
        out.writeByte(std::ssize(mechas));
        for (const int sid : mechas) {
            ++id;
            out.writeByte(sid != 0);
            if (sid != 0) {
                out.writeInt(id).writeByte(0).writeShort(sid).writeInt(100).writeInt(100 * 100).writeInt(30);
                out.writeShort(5).writeShort(5).writeShort(5).writeShort(5);
            }
        }
    }

    static void writeAttack(ByteBuffer& out, Attack attack) {
        if (attack.attacker != 0) {
            attack.blows.push_back({attack.attacker, FightActionType::Fire, 0});
        }
        out.writeByte(std::ssize(attack.blows));
        for (const Blow& blow : attack.blows) {
            out.writeInt(blow.target).writeByte(static_cast<int>(blow.type)).writeShort(0).writeInt(-blow.damage);
        }
    }
};

} // namespace ironshoal
