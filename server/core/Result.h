/// The result codes of replies, and how a handler refuses with one.
#pragma once

#include <string>
#include <utility>

namespace ironshoal::server {

/// The player reads text `RESULT_TEXTS` + code, so each code has a line in res/text/results.json.
enum class Result {
    Ok = 0,

    // General.
    Refused = 1,
    RefusedWord = 2,
    ServerFault = 3,
    NoRight = 4,
    NotFound = 5,
    NotYet = 6,
    NotOpen = 7,
    AlreadyTaken = 8,
    NotEarned = 9,
    DailyLimit = 10,
    TopLevel = 11,
    LevelTooLow = 12,
    VipTooLow = 13,
    ListFull = 14,
    TextTooLong = 15,
    AlreadyDone = 16,
    /// A limit on tries, such as of changes of password, holds it back for a while.
    TooManyTries = 17,
    /// Too much of the same work waits already, such as password work from one address.
    Busy = 18,

    // Paying.
    NoCoin = 20,
    NoMetal = 21,
    NoOil = 22,
    NoTitanium = 23,
    NoUranium = 24,
    NoDiamonds = 25,
    NoEnergy = 26,
    NoItems = 27,
    NoMechas = 28,

    // Accounts and names.
    WrongPassword = 40,
    BadName = 41,
    NameTaken = 42,
    BadAddress = 43,
    AddressTaken = 44,
    BadPassword = 45,
    AlreadyBound = 46,
    NotBound = 47,
    BadGiftCode = 48,

    // Mail, chat and friends, up to 99. The client knows 59 and 76 by number.
    NoSuchCommander = 59,
    Blocked = 60,
    Oneself = 61,
    NothingWritten = 62,
    CommanderOffline = 76,

    // Buildings, production and research, up to 119.
    NoMoreQueues = 100,
    QueuesBusy = 101,
    CentreTooLow = 102,
    UnderConstruction = 103,
    SiteTaken = 104,
    NothingRunning = 105,
    NotBuilt = 106,
    OrdersFull = 107,
    TechCentreTooLow = 108,
    AlreadyResearching = 109,

    // Formations and fights, up to 139.
    BadFormation = 120,
    StackTooLarge = 121,

    // The world and the arena, up to 169.
    OffTheMap = 140,
    NothingThere = 141,
    PlaceTaken = 142,
    FleetsAreOut = 143,
    NoMoreFleets = 144,
    TargetShielded = 145,
    TargetFriendly = 146,
    FleetAlreadySent = 147,

    // Alliances and honour, up to 199.
    NoAlliance = 170,
    InAllianceAlready = 171,
    AllianceFull = 172,
    NoSuchApplication = 173,
    NoSuchMember = 174,
    TooManyApplications = 175,

    RankTooLow = 190,
    TooLittleGlory = 191,

    // Items, shops, tasks and activities, up to 229.
    NoSuchShop = 200,
    TooLittleContribution = 201,
    NoMonthlyCard = 202,
    ActivityNotRunning = 210,

    // Equipment, skills and ranks, up to 259.
    EquipmentBagFull = 230,
};

inline constexpr int RESULT_TEXTS = 50000;

struct Refusal {
    Result result = Result::Refused;
    /// Follows the code in the reply, for `Result::RefusedWord`.
    std::string word;
};

/// Ends the handler. All that it changed, pushed and announced is undone, and the reply is only the code.
[[noreturn]] inline void refuse(Result result, std::string word = {}) {
    throw Refusal{result, std::move(word)};
}

inline void require(bool condition, Result otherwise = Result::Refused) {
    if (!condition) {
        refuse(otherwise);
    }
}

/// What a look-up found: `existing(context.tables().mecha_config.find(sid))`.
template <class T>
T& existing(T* found, Result otherwise = Result::NotFound) {
    require(found != nullptr, otherwise);
    return *found;
}

} // namespace ironshoal::server
