#pragma once

#include "Engine/Core/DateTime.h"
#include "Game/Configs/Record.h"
#include "Game/Data/Types/QuestType.h"

namespace Game::inline Configs
{

/// When a mail is sent.
enum class MailTimeType
{
    EveryDay = 0,
    WeekTargetDay = 1,
    TargetTime = 2,
    SomePlayer = 3
};

/// What a player must have passed to get a mail.
enum class MailReceiveType
{
    LevelBattle = 1,
    MainLineTask = 2
};

/// A quest of any family.
struct QuestConfig
{
    int Id = 0;
    int Upload = 0;
    QuestType Type{};
    std::string Title;
    int ReceiveDep = 0;  ///< 1: its reward needs the bought pass.
    int UpdateCycle = 0; ///< Of a pass task: 1 daily, 2 weekly.
    QuestActiveId ActiveId{};
    QuestUpdateType UpdateType{};
    int Max = 0; ///< The count that completes it.
    int Ad = 0;  ///< 1: an ad finishes it too.
    int Asset = 0;
    int Count = 0;

    void Read(RowFields& row);
};

/// A pass task as its list sorts it: by State, then by id.
struct SortQuestConfig
{
    int State = 0; ///< 1 needs the bought pass, 2 is complete, 3 in progress, 4 taken.
    Row<QuestConfig> Config;
};

/// A task of the seven-day challenge.
struct SevenChallengeConfig
{
    int Id = 0;
    int Day = 0;    ///< The day on which it opens.
    int Queset = 0; ///< Its row in "quest".

    void Read(RowFields& row);
};

/// A chest of the seven-day challenge.
struct SevenRewardConfig
{
    int Id = 0;
    int Num = 0; ///< The finished tasks that it needs.
    int AssetType = 0;
    int Count = 0;

    void Read(RowFields& row);
};

/// A day of the seven-day login.
struct SevenLoginConfig
{
    int Id = 0;
    int Asset = 0;
    int Count = 0;

    void Read(RowFields& row);
};

/// A scheduled mail.
struct MailBoxConfig
{
    int Id = 0;
    MailTimeType TimeType{};
    std::string Time; ///< A day of the week (Monday is 1) or "year,month,day".
    MailReceiveType ReceiveType{};
    int Receive = 0; ///< The level or quest that the player must be beyond.
    int Last = 0;    ///< The days that it stays.
    int Times = 0;
    std::string Title;
    int Ad = 0; ///< 1: its reward needs an ad.
    int Asset = 0;
    int Count = 0;
    int Isonly = 0;  ///< 1: not sent again while a copy is unclaimed.
    std::string Uid; ///< Contains the ids of the players it goes to, or is empty for all.

    void Read(RowFields& row);
};

/// A notice.
struct BulletinBoardConfig
{
    int Id = 0;
    DateTime OpenTime;
    DateTime EndTime;
    std::string DisplayContent;

    void Read(RowFields& row);
};

/// A gift code.
struct GiftCodeConfig
{
    int Id = 0;
    std::string Key;   ///< The code, compared exactly.
    std::string Goods; ///< A reward text.

    void Read(RowFields& row);
};

}
