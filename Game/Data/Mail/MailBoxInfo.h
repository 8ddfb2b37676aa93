#pragma once

#include "Game/Configs/Records/QuestConfigs.h"
#include "Game/Data/GameData.h"

namespace Game::inline Data
{

struct MailCacheData
{
    int64_t SaveId = 0;
    int MailBoxId = 0;       ///< Its row in "mailbox".
    int64_t SendMorning = 0; ///< The file time of the midnight of the day that it was sent.
    int64_t DeleteMorning = 0;
    bool Got = false;

    void MapJson(JsonFields& fields);
};

/// The mailbox, which sends itself the mails that the table schedules. Days on which the game did not run get none.
class MailBoxInfo : public GameData
{
public:
    void Initialize() override { SendMail(); }
    void Deserialize(const JsonData& data) override;
    void DayCross(int crossDay, bool isInLine) override;

    /// By save id, oldest first.
    const OrderedMap<int64_t, MailCacheData>& MailInfos() const { return m_mailInfos; }
    std::vector<int64_t> SaveIdList() const { return m_mailInfos.Keys(); }

    bool HaveRed() const;
    bool IsTimeSendMail(int mailBoxId, int64_t sendTime) const;
    bool ContainNotGotMail(int mailBoxId) const;
    static bool LevelBattleIsFinished(const MailBoxConfig& row);
    static bool MainLineTaskIsFinished(const MailBoxConfig& row);

    /// Sends what is due today. A row whose Time cannot be read is logged and passed over.
    void SendMail() { SendNewMail(false); }
    void SendNewMail(bool isInLine);

    /// Removes the mails whose life has ended, taken or not.
    void DeleteOldMail(bool isInLine);

    /// Mark mails as taken; the caller grants. An id that is not held, as after midnight, is ignored.
    void ReadMail(int64_t saveId);
    void ReadListMail(const std::vector<int64_t>& saveIds);

private:
    Kinds SavedKinds() const override { return Kinds::SavedOrZero; }
    void MapJson(JsonFields& fields) override;
    bool IsDue(const MailBoxConfig& row, DateTime day) const;
    void Send(const MailBoxConfig& row, DateTime day);
    void Publish();

    int64_t m_nextMailId = 0;
    OrderedMap<int64_t, MailCacheData> m_mailInfos;

    /// The once-only rows whose mail is held.
    std::vector<int64_t> m_targetTimeMailList;
    std::vector<int64_t> m_somePlayerMailList;
};

}
