/*
 * Loads and saves the mailbox, answers questions about the held mails and marks them as taken. The
 * saved object has one member per mail, named by its save id, beside the lists of ids. Loading
 * must therefore learn the ids before it can map the mails, and it sends new mail only when
 * everything is restored. Changes made by the player end in Publish, which saves and then
 * notifies.
 */
#include "Game/Data/Mail/MailBoxInfo.h"

#include "Engine/Core/Log.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/GameDataEvents.h"

#include <algorithm>

namespace Game::inline Data
{
namespace
{

constexpr std::string_view SaveIdListKey = "SaveIdList";

/// A list of ids is an object whose members are named by them, and is left out while it is empty. Only the names are
/// read.
void MapIds(JsonFields& fields, std::string_view key, std::vector<int64_t>& ids)
{
    // Starts with the current ids, so that a missing key leaves the list unchanged when reading.
    OrderedMap<std::string, JsonData> members;
    for (const int64_t id : ids)
        members.Set(ToText(id), id);
    if (fields.IsReading() || !ids.empty())
        fields.Optional(key, members);
    if (!fields.IsReading())
        return;

    ids.clear();
    for (const std::string& name : members.Keys())
    {
        if (const std::optional<int64_t> id = TryParseLong(name))
            ids.push_back(*id);
        else
            Log::Error(Format("Skipped the entry \"{0}\" of {1}: it is no id", name, key));
    }
}

}

void MailCacheData::MapJson(JsonFields& fields)
{
    // Not read back: Deserialize sets it from the member's name, so key and SaveId agree.
    if (!fields.IsReading())
        fields("SaveId", SaveId);
    fields("MailBoxId", MailBoxId)("SendMorning", SendMorning)("DeleteMorning", DeleteMorning)("Got", Got);
}

void MailBoxInfo::Deserialize(const JsonData& data)
{
    JsonFields fields = Reading(data);
    std::vector<int64_t> saveIds;
    MapIds(fields, SaveIdListKey, saveIds);
    for (const int64_t id : saveIds)
    {
        // A listed id without an object gets no record, since MapJson asks for the object of each
        // record.
        if (data.Find(ToText(id)))
            m_mailInfos.Set(id, {.SaveId = id});
    }
    MapJson(fields);
    // Comes after the lists and the counter are read; before that, rows that were already sent
    // would look due again.
    SendMail();
}

void MailBoxInfo::MapJson(JsonFields& fields)
{
    for (auto& [id, mail] : m_mailInfos)
        fields(ToText(id), mail);
    fields.Optional("NextMailId", m_nextMailId);
    // When reading, Deserialize has already used this list to create the records.
    if (std::vector<int64_t> saveIds = SaveIdList(); !fields.IsReading())
        MapIds(fields, SaveIdListKey, saveIds);
    MapIds(fields, "TargetTimeMailList", m_targetTimeMailList);
    MapIds(fields, "SomePlayerMailList", m_somePlayerMailList);
}

bool MailBoxInfo::HaveRed() const
{
    return std::ranges::any_of(m_mailInfos, [](const auto& entry) {
        // A mail whose row no longer exists raises no badge.
        return !entry.second.Got && Tables().GetMailBoxConfig(entry.second.MailBoxId);
    });
}

bool MailBoxInfo::IsTimeSendMail(int mailBoxId, int64_t sendTime) const
{
    return std::ranges::any_of(m_mailInfos, [&](const auto& entry) {
        return entry.second.MailBoxId == mailBoxId && entry.second.SendMorning == sendTime;
    });
}

bool MailBoxInfo::ContainNotGotMail(int mailBoxId) const
{
    return std::ranges::any_of(
        m_mailInfos, [&](const auto& entry) { return entry.second.MailBoxId == mailBoxId && !entry.second.Got; });
}

void MailBoxInfo::ReadMail(int64_t saveId)
{
    // An unknown id ends here without a save or an event, whereas ReadListMail publishes even if
    // it finds none.
    if (m_mailInfos.Contains(saveId))
        ReadListMail({saveId});
}

void MailBoxInfo::ReadListMail(const std::vector<int64_t>& saveIds)
{
    for (const int64_t id : saveIds)
    {
        if (MailCacheData* mail = m_mailInfos.Find(id))
            mail->Got = true;
    }
    Publish();
}

void MailBoxInfo::Publish()
{
    Save();
    Events().Broadcast(GameDataEvents::MAIL_CHANGE);
}

}
