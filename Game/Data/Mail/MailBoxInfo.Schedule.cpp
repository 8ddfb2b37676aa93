/*
 * Decides which mails the table owes the player on a given day, sends them and removes the expired
 * ones. A row passes three tests: its progress condition, its timing and its limit on untaken
 * mails. The held mails and the two once-only lists are the memory that stops a row from being
 * sent twice. A day change therefore deletes before it sends.
 */
#include "Game/Data/Mail/MailBoxInfo.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/Device.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Configs/RowTexts.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Quests/MainLineInfo.h"
#include "Game/Data/Rollover.h"

#include <algorithm>

namespace Game::inline Data
{
namespace
{

bool IsEarned(const MailBoxConfig& row)
{
    switch (row.ReceiveType)
    {
    case MailReceiveType::LevelBattle: return MailBoxInfo::LevelBattleIsFinished(row);
    case MailReceiveType::MainLineTask: return MailBoxInfo::MainLineTaskIsFinished(row);
    }
    return false;
}

// Time starts with year, month and day. With Last 3, a window that opens on the 10th covers the
// 10th, 11th and 12th.
bool IsInWindow(const MailBoxConfig& row, DateTime day)
{
    const std::vector<int> date = ParseEach(SplitAtLeast(row.Time, 3), ParseInt);
    const int daysOpen = day.DaysSince(DateTime::Local(date[0], date[1], date[2]));
    return daysOpen >= 0 && daysOpen < row.Last;
}

/// A personal row names the devices that it is for.
bool IsForThisPlayer(const MailBoxConfig& row)
{
    const std::string& device = Device::Get().UniqueId();
    return row.Uid.empty() || (!device.empty() && row.Uid.find(device) != std::string::npos);
}

void EraseOne(std::vector<int64_t>& ids, int64_t id)
{
    if (const auto found = std::ranges::find(ids, id); found != ids.end())
        ids.erase(found);
}

}

bool MailBoxInfo::LevelBattleIsFinished(const MailBoxConfig& row)
{
    // Strictly below: a row with Receive 10 is earned once the level id is 11.
    return row.Receive < Player().LevelInfo->LevelId();
}

bool MailBoxInfo::MainLineTaskIsFinished(const MailBoxConfig& row)
{
    const int current = Player().MainLineInfo->GetMainLineUnLockIndex();
    // An index of 0 or less counts as finished for any row. Otherwise the quest before the current
    // one must exist: Receive 5 needs index 6 or more, and index 6 needs a row for quest 5.
    return current <= 0 || (Tables().GetQuest(current - 1) && row.Receive < current);
}

void MailBoxInfo::DayCross(int /*crossDay*/, bool isInLine)
{
    // An expired mail that was not taken would still hold back its row when Isonly is 1, so the
    // old mails go first.
    DeleteOldMail(isInLine);
    SendNewMail(isInLine);
}

void MailBoxInfo::SendNewMail(bool isInLine)
{
    const DateTime day = Rollover::Midnight(isInLine);
    const size_t held = m_mailInfos.size();
    for (const auto& [id, row] : Tables().GetMailBoxConfigDic())
    {
        // Caught row by row, so that one unreadable row does not stop the mails after it.
        try
        {
            // Isonly of 0 or less sets no limit, 1 waits until no untaken mail of the row is held,
            // and a higher value is never sent.
            if (IsEarned(row) && IsDue(row, day) && (row.Isonly <= 0 || (row.Isonly == 1 && !ContainNotGotMail(id))))
                Send(row, day);
        }
        catch (const Error& failure)
        {
            Log::Error(Format("Cannot schedule mail {0}: {1}", id, failure.what()));
        }
    }
    if (m_mailInfos.size() > held)
        Publish();
}

bool MailBoxInfo::IsDue(const MailBoxConfig& row, DateTime day) const
{
    switch (row.TimeType)
    {
    // Mails carry the midnight of their day, so an equal file time means that today's mail is held
    // already.
    case MailTimeType::EveryDay: return !IsTimeSendMail(row.Id, day.ToFileTime());
    case MailTimeType::WeekTargetDay:
        // Monday is 1 and Sunday is 7.
        return ToInt(ParseDouble(row.Time)) == Rollover::DaysSinceMonday(day) + 1 &&
               !IsTimeSendMail(row.Id, day.ToFileTime());
    // The list is asked first, so Time is not parsed while the row's mail is held.
    case MailTimeType::TargetTime: return std::ranges::count(m_targetTimeMailList, row.Id) == 0 && IsInWindow(row, day);
    case MailTimeType::SomePlayer:
        return std::ranges::count(m_somePlayerMailList, row.Id) == 0 && IsInWindow(row, day) && IsForThisPlayer(row);
    }
    return false;
}

void MailBoxInfo::Send(const MailBoxConfig& row, DateTime day)
{
    while (m_mailInfos.Contains(m_nextMailId)) // A save that has lost its counter must not lose a mail too.
        ++m_nextMailId;
    m_mailInfos.Set(m_nextMailId, {.SaveId = m_nextMailId, .MailBoxId = row.Id, .SendMorning = day.ToFileTime()});
    ++m_nextMailId;

    if (row.TimeType == MailTimeType::TargetTime)
        m_targetTimeMailList.push_back(row.Id);
    else if (row.TimeType == MailTimeType::SomePlayer)
        m_somePlayerMailList.push_back(row.Id);
}

void MailBoxInfo::DeleteOldMail(bool isInLine)
{
    const DateTime day = Rollover::Midnight(isInLine);
    // The loop erases from the map and still reads the mail afterwards, so it relies on Values()
    // giving copies.
    for (const MailCacheData& mail : m_mailInfos.Values())
    {
        const Row<MailBoxConfig> row = Tables().GetMailBoxConfig(mail.MailBoxId);
        // With Last 7, a mail lives on its own day and the six after it. A mail whose row has left
        // the table goes at once.
        if (row && day.DaysSince(DateTime::FromFileTime(mail.SendMorning)) < row->Last)
            continue;

        // A once-only row may be forgotten now: its window has closed by the time that its mail ends.
        m_mailInfos.Erase(mail.SaveId);
        EraseOne(m_targetTimeMailList, mail.MailBoxId);
        EraseOne(m_somePlayerMailList, mail.MailBoxId);
    }
    Save();
}

}
