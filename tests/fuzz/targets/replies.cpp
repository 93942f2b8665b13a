/// Any body as the reply to a request that reads more than a result code. The first byte chooses the request.

#include "app/connect/activity/ActivityConnects.h"
#include "app/connect/chat/ChatConnects.h"
#include "app/connect/daily/DailyConnects.h"
#include "app/connect/equip/EquipConnects.h"
#include "app/connect/fight/FightConnects.h"
#include "app/connect/friend/FriendConnects.h"
#include "app/connect/ginger/GingerConnects.h"
#include "app/connect/honour/HonourConnects.h"
#include "app/connect/login/LoginConnects.h"
#include "app/connect/mail/MailConnects.h"
#include "app/connect/map/MapConnects.h"
#include "app/connect/notice/NoticeConnects.h"
#include "app/connect/player/PlayerConnects.h"
#include "app/connect/prop/PropConnects.h"
#include "app/connect/pvp/PvpConnects.h"
#include "app/connect/rank/RankConnects.h"
#include "app/connect/system/SystemConnects.h"
#include "app/connect/task/TaskConnects.h"
#include "app/connect/team/TeamConnects.h"
#include "app/data/map/MapNode.h"
#include "fuzz/Fuzz.h"
#include "fuzz/HostileServer.h"

namespace ironshoal::fuzz {
namespace {

// The arguments are template values, so each use is a plain function that fits the table below:
// send<mailAnnexConnect, 1> connects with 1.
template <class Request, auto... arguments>
void send() {
    ConnectManager::connect<Request>(arguments...);
}

// Kept apart from send() because the node is built when the call is made; it is a default one.
template <class Request>
void sendForNode() {
    ConnectManager::connect<Request>(MapNode());
}

// The position is what an input's first byte selects, so moving an entry changes what a stored
// input tests. The size must match the list: a larger one would leave null pointers at the end, a
// smaller one would not compile.
constexpr std::array<void (*)(), 44> REQUESTS{
    send<AllActivitiesInfoConnect>,
    send<GetActivityAwardConnect, 1, 0>,
    send<ChatCacheConnect>,
    send<DailysignConnect>,
    send<OnlineAwardGetConnect>,
    send<DailyLotteryConnect>,
    send<LotteryForTenConnect>,
    send<EquipSuperLotteryConnect>,
    send<EquipFreeLotteryConnect, EquipLottery{1}>,
    send<fightNewGuideConnect>,
    send<GingerUpdataConnect>,
    send<BuyGingerConnect>,
    send<GetMedalConnect>,
    send<HonourShopConnect>,
    send<mailGetListConnect>,
    send<mailAnnexConnect, 1>,
    send<mailFightConnect, 1>,
    send<OtherFightReportConnect, 1, 1>,
    send<OneMapNodeConnect, Cell{1, 1}>,
    sendForNode<MapNodePlayerConnect>,
    sendForNode<PeekPlayerBaseConnect>,
    sendForNode<PeekNpcReportConnect>,
    send<SystemNoticeConnect>,
    send<noticeAttackConnect>,
    send<noticeLookConnect, 1, 1>,
    send<PlayerLeaderupConnect>,
    send<DailyDiamondGetConnect>,
    send<GetAllianceRewardConnect>,
    send<propGetShopListConnect, ShopId{1}>,
    send<propUseConnect, 1>,
    send<PvpMyRankConnect>,
    send<PvpFighterGroup>,
    send<PvpRankConnect, 0, 20>,
    send<rankGetListContent, RankKind{1}, 0, 10>,
    send<ServerTimeConnect>,
    send<ServerZoonConnect>,
    send<getMailBindContent>,
    send<dailyRefreshConnect, 0>,
    send<teamGetTeamConnect, 0, 10>,
    send<teamGetSelfTeamConnect>,
    send<teamGetScienceConnect>,
    send<TeamDailySignConnect>,
    [] { ConnectManager::connect<FuzzySearchPlayerClub>("a"); },
    [] {
        // A vector cannot be a template argument, nor can a string literal, so these last two
        // entries are lambdas; without captures they convert to function pointers.
        ConnectManager::connect<MapConnect>(std::vector<Cell>{{0, 0}});
    },
};

} // namespace

// Byte 45 selects 45 % 44 = 1, which is GetActivityAwardConnect, and the rest of the input becomes
// the reply's body. An empty input has no first byte to read and is skipped.
void run(std::string_view input) {
    static HostileServer server;
    if (!input.empty()) {
        // The request must be sent before reply(), which takes the port and serial from it; with
        // no request in the pipe, nothing would be delivered. The cast keeps bytes from 128 up
        // from turning negative where char is signed.
        REQUESTS[static_cast<unsigned char>(input.front()) % REQUESTS.size()]();
        server.reply(bytesOf(input.substr(1)));
    }
}

std::vector<std::string> words() {
    auto words = numberWords();
    for (char request = 0; request < std::ssize(REQUESTS); ++request) {
        // One opening for each table entry, so that the seeded run can reach them all; the braces
        // make a string of three characters, zeros included.
        words.push_back({request, '\0', '\0'});
    }
    return words;
}

} // namespace ironshoal::fuzz
