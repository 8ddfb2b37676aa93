#pragma once

#include "Engine/Core/Checked.h"
#include "Engine/Core/Object.h"
#include "Game/Namespaces.h"

#include <string_view>
#include <vector>

namespace Game::inline Data
{

class ActivityInfo;
class AssetsInfo;
class BlessInfo;
class BookInfo;
class BulletinBoardInfo;
class CardInfo;
class DailyTaskInfo;
class FlyBoxInfo;
class FundsInfo;
class GameData;
class GearInfo;
class GuideInfo;
class HeroInfo;
class InstituteInfo;
class LevelInfo;
class MailBoxInfo;
class MainLineInfo;
class MineInfo;
class PartnerInfo;
class PassInfo;
class PlayerInfo;
class PropLevelInfo;
class QuestInfo;
class RelicInfo;
class RoleInfo;
class SevenChallengeInfo;
class SevenLoginInfo;
class ShopDataInfo;
class ShopInfo;
class SkillInfo;
class TalentInfo;
class TraitInfo;

/// The player's stores, reached as `Player().GearInfo->...` by those who include the store's own header.
/// They exist from the load on.
class PlayerStores
{
public:
    Ref<Data::AssetsInfo> AssetsInfo;
    Ref<Data::MainLineInfo> MainLineInfo;
    Ref<Data::LevelInfo> LevelInfo;
    Ref<Data::RoleInfo> RoleInfo;
    Ref<Data::GearInfo> GearInfo;
    Ref<Data::BookInfo> BookInfo;
    Ref<Data::QuestInfo> QuestInfo;
    Ref<Data::ShopDataInfo> ShopDataInfo;
    Ref<Data::DailyTaskInfo> DailyTaskInfo;
    Ref<Data::BlessInfo> BlessInfo;
    Ref<Data::TraitInfo> TraitInfo;
    Ref<Data::RelicInfo> RelicInfo;
    Ref<Data::PropLevelInfo> PropLevelInfo;
    Ref<Data::SkillInfo> SkillInfo;
    Ref<Data::PartnerInfo> PartnerInfo;
    Ref<Data::ShopInfo> ShopInfo;
    Ref<Data::TalentInfo> TalentInfo;
    Ref<Data::InstituteInfo> InstituteInfo;
    Ref<Data::MineInfo> MineInfo;
    Ref<Data::PassInfo> PassInfo;
    Ref<Data::ActivityInfo> ActivityInfo;
    Ref<Data::SevenChallengeInfo> SevenChallengeInfo;
    Ref<Data::FlyBoxInfo> FlyBoxInfo;
    Ref<Data::PlayerInfo> PlayerInfo;
    Ref<Data::MailBoxInfo> MailBoxInfo;
    Ref<Data::SevenLoginInfo> SevenLoginInfo;
    Ref<Data::GuideInfo> GuideInfo;
    Ref<Data::BulletinBoardInfo> BulletinBoardInfo;
    Ref<Data::FundsInfo> FundsInfo;
    Ref<Data::CardInfo> CardInfo;

    /// Derived from the stores, and never saved.
    Ref<Data::HeroInfo> HeroInfo;

    /// In the order in which they load.
    const std::vector<Ref<GameData>>& AllStores() const { return m_stores; }
    Checked<GameData> FindGameData(std::string_view dataName) const;

protected:
    void CreateStores();
    void DestroyStores();

    /// Stores keep only the rows of their tables, so a table that was read in part would erase what the player owns.
    /// Throws when one was.
    static void CheckSavedTables();

private:
    template <class Store>
    void Add(Ref<Store>& store);

    std::vector<Ref<GameData>> m_stores;
};

}
