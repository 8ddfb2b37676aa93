#include "Game/Data/PlayerStores.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Mine/MineInfo.h"
#include "Game/Data/Progress/FlyBoxInfo.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Progress/PlayerInfo.h"
#include "Game/Data/Wallet/AssetsInfo.h"

namespace Game::inline Data
{

template <class Store>
void PlayerStores::Add(Ref<Store>& store)
{
    store = New<Store>();
    m_stores.emplace_back(store);
}

void PlayerStores::CreateStores()
{
    Add(AssetsInfo);
    // TODO(MainLineInfo): Add(MainLineInfo);
    Add(LevelInfo);
    // TODO(RoleInfo): Add(RoleInfo);
    // TODO(GearInfo): Add(GearInfo);
    // TODO(BookInfo): Add(BookInfo);
    // TODO(QuestInfo): Add(QuestInfo);
    // TODO(ShopDataInfo): Add(ShopDataInfo);
    // TODO(DailyTaskInfo): Add(DailyTaskInfo);
    // TODO(BlessInfo): Add(BlessInfo);
    // TODO(TraitInfo): Add(TraitInfo);
    // TODO(RelicInfo): Add(RelicInfo);
    // TODO(PropLevelInfo): Add(PropLevelInfo);
    // TODO(SkillInfo): Add(SkillInfo);
    // TODO(PartnerInfo): Add(PartnerInfo);
    // TODO(ShopInfo): Add(ShopInfo);
    // TODO(TalentInfo): Add(TalentInfo);
    // TODO(InstituteInfo): Add(InstituteInfo);
    Add(MineInfo);
    // TODO(PassInfo): Add(PassInfo);
    // TODO(ActivityInfo): Add(ActivityInfo);
    // TODO(SevenChallengeInfo): Add(SevenChallengeInfo);
    Add(FlyBoxInfo);
    Add(PlayerInfo);
    // TODO(MailBoxInfo): Add(MailBoxInfo);
    // TODO(SevenLoginInfo): Add(SevenLoginInfo);
    Add(GuideInfo);
    // TODO(BulletinBoardInfo): Add(BulletinBoardInfo);
    // TODO(FundsInfo): Add(FundsInfo);
    // TODO(CardInfo): Add(CardInfo);

    // TODO(HeroInfo): HeroInfo = New<Data::HeroInfo>();
}

void PlayerStores::DestroyStores()
{
    for (const Ref<GameData>& store : std::exchange(m_stores, {}))
        Destroy(store);
    // TODO(HeroInfo): Destroy(HeroInfo);
}

Checked<GameData> PlayerStores::FindGameData(std::string_view dataName) const
{
    for (const Ref<GameData>& store : m_stores)
    {
        if (store->GetDataName() == dataName)
            return store.Get();
    }
    return Checked<GameData>::Missing(Format("no data object \"{0}\"", dataName));
}

void PlayerStores::CheckSavedTables()
{
    // TODO(GameConfigManager): throw when a table whose rows a store saves is incomplete
}

}
