/*
 * Checks the stores of gear, skills, partners and the book that collects them: what owned and worn
 * items add to the stats, how copies turn into levels and fusions, and when a badge lights. A test
 * usually loads one store with chosen levels and copies, acts on it, and compares the stored item,
 * the result lists and the events raised. Prices and amounts come from the tables where possible,
 * so the expectations follow changes in the data. Gates decide whether a feature or a site counts
 * at all.
 */
#include "Game/Data/Book/BookInfo.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Tests/Game/Data/Growth/GrowthTest.h"

namespace Tests
{

class ItemsTest : public GrowthTest
{
protected:
    /// Each item is {id, level, count}.
    static void LoadGear(const std::vector<ItemData>& items)
    {
        // Each item ends in a comma because the two worn ids follow it; the text is therefore
        // valid even without items. The zeros mean that nothing is worn.
        std::string text = "{";
        for (const ItemData& item : items)
            text += Format(R"("{0}":{"Level":{1},"Count":{2}},)", item.Id, item.Level, item.Count);
        Load(*Player().GearInfo, text + R"("WearWeaponId":0,"WearGuardId":0})");
    }

    // Skills and partners share this layout and differ only in the key that holds the rows. The
    // empty list of sites leaves nothing equipped.
    static void LoadOne(SiteItemInfo& store, std::string_view key, const ItemData& item)
    {
        Load(store,
             Format(R"({"{0}":{"{1}":{"level":{2},"count":{3}}},"sites":[]})", key, item.Id, item.Level, item.Count));
    }

    GearInfo& Gear = *Player().GearInfo;
    SkillInfo& Skills = *Player().SkillInfo;
    PartnerInfo& Partners = *Player().PartnerInfo;
};

TEST_F(ItemsTest, OwnedGearCountsOnceItsFeatureIsOpenAndWornGearCountsTwice)
{
    EXPECT_EQ(Gear.GearCountById(1101), 1);
    EXPECT_EQ(Gear.GearCountById(1201), 1);
    EXPECT_FALSE(Gear.GearAlreadyUnlock(1102));

    // Level 5 with no copies left is still owned: copies are only the stock for upgrades.
    LoadGear({{1101, 5, 0}});
    const double owned = Tables().GetGearLevel(1, 5)->Owned;
    // Level 1 has the bare Equip value, so level 5 adds four steps.
    const double worn = Tables().GetGear(1101)->Equip + 4 * Tables().GetGear(1101)->EquipUp;
    EXPECT_THAT(Gear.GetAllAddition(), ElementsAre(Pair(PropType::AtkMarkup, owned), Pair(PropType::HPMarkup, 0)));
    EXPECT_EQ(Gear.GetAlreadySingleAddition(1101), Tables().GetGearLevel(1, 1)->Owned);

    Gear.WearGear(1101);
    // Wearing the same gear again must neither save a second time nor add its worn bonus twice.
    Gear.WearGear(1101);
    EXPECT_THAT(TakeEvents(), ElementsAre("GearInfo", "PropChange", "PropChange"));
    EXPECT_DOUBLE_EQ(Stat(PropType::AtkMarkup), 1 + (owned + worn) / 100);

    SetGate(15, false);
    Gear.UpdateAddition();
    EXPECT_THAT(Gear.GetAllAddition(), IsEmpty());
}

TEST_F(ItemsTest, TheBestGearIsTheFirstOwnedOneThatBeatsTheWornByTheMost)
{
    // 1102 and 1103 tie, and the first one wins. 1104 would beat both but is not owned, and 1201
    // is a guard, so it does not compete with weapons.
    for (const auto& [id, equip] : {std::pair{1101, 10}, {1102, 30}, {1103, 30}, {1104, 99}, {1201, 99}})
        Edit(Tables().GetGear(id)).Equip = equip;
    LoadGear({{1101, 1, 1}, {1102, 1, 1}, {1103, 1, 1}, {1201, 1, 1}});

    Gear.WearGear(1101);
    EXPECT_EQ(Gear.DiffMaxGearId(1101, GearType::Weapon), 1102);
    EXPECT_EQ(Gear.WearDiff(1103), 20);
    EXPECT_TRUE(Gear.GearRedFlag(1103, GearType::Weapon));

    Gear.WearGear(1103);
    // 1102 only equals the worn 1103, which is not enough. No guard is worn, so the owned 1201
    // counts as better.
    EXPECT_FALSE(Gear.WearDiffMax(GearType::Weapon));
    EXPECT_TRUE(Gear.WearDiffMax(GearType::Guard));
}

TEST_F(ItemsTest, OneUpgradeLevelsGearToTheTopAndFusesWhatIsLeft)
{
    const int fusion = ConstInt("COMBIN_NEED_COUNTS");
    Edit(Tables().GetGear(1101)).Target = 1112;
    Edit(Tables().GetGear(1102)).Target = 0;
    // The copies of 1101 pay the step from 99 to 100 first, then two fusions, and one is left
    // over. 1102 is at the top with 500 copies but has no target, so it keeps them; 1103 cannot
    // afford a level.
    LoadGear({{1101, 99, Tables().GetGearLevel(1, 99)->Cost + 2 * fusion + 1}, {1102, 100, 500}, {1103, 1, 1}});
    EXPECT_TRUE(Gear.RedFlagPage(GearType::Weapon));

    Gear.QuickUpGear({1101, 1102, 1103});
    EXPECT_THAT(TakeEvents(), ElementsAre("PropChange", "GearUp", "GearInfo"));
    EXPECT_THAT(Gear.GetCanQuickUpList(), ElementsAre(1101));
    // Holds the level from before the upgrade, in the same order as the list of ids.
    EXPECT_THAT(Gear.GetCanQuickUpLevelList(), ElementsAre(99));
    EXPECT_THAT(Gear.GetSynthesisList(), ElementsAre(1101));
    EXPECT_THAT(Player().GetNewItems(), ElementsAre(1112));
    EXPECT_THAT((std::array{Gear.GearLevelById(1101), Gear.GearCountById(1101), Gear.GearCountById(1112),
                            Gear.GearCountById(1102)}),
                ElementsAre(100, 1, 2, 500));

    // The lists describe the latest upgrade only, so the earlier fusion of 1101 must be gone after
    // this one.
    Gear.UpGear(1112);
    EXPECT_FALSE(Gear.RedFlagPage(GearType::Weapon));
    EXPECT_THAT(Gear.GetSynthesisList(), IsEmpty());
}

TEST_F(ItemsTest, AGrantNotesOnlyTheFirstCopyAndRefusesAnUnknownItemWhole)
{
    // 2118 is granted twice in one call: both copies count, yet it is noted as new once, and the
    // whole grant is saved once. 2101 is not noted.
    Skills.AddSkills({2118, 2101, 2118}, -1);
    EXPECT_THAT(TakeEvents(), ElementsAre("PropChange", "SkillInfo"));
    EXPECT_THAT(Skills.SkillInfos().At(2118), testing::FieldsAre(2118, 1, 2));
    EXPECT_THAT(Player().GetNewItems(), ElementsAre(2118));
    EXPECT_GT(Stat(PropType::AtkMarkup), 1);

    Player().ClearNewItems();
    // Two copies plus the largest int would overflow, so the count has to stop at that limit.
    Player().OnGetResource(2118, std::numeric_limits<int>::max(), -1);
    EXPECT_EQ(Skills.SkillInfos().At(2118).Count, std::numeric_limits<int>::max());
    EXPECT_THAT(Player().GetNewItems(), IsEmpty());

    // 3101 is valid and comes first, but the unknown 77 must stop the grant before anything is
    // added.
    EXPECT_THROW(Partners.AddPartners({3101, 77}, -1), Error);
    EXPECT_EQ(Partners.GetPartnerCorrectionLevelById(3101), 0);
    EXPECT_FALSE(Partners.GetPartnerData(77));
}

TEST_F(ItemsTest, AFusedSkillStartsAtLevelZeroAndItsFirstLevelTakesOneCopy)
{
    Edit(Tables().GetSkill(2101)).Target = 2104;
    // A skill fusion is priced by the Cost of the top level's row, unlike gear with its single
    // constant. Twice that price makes two copies of 2104.
    LoadOne(Skills, "skills", {2101, 100, 2 * Tables().GetSkillLevel(1, 100)->Cost});

    Skills.SingleUpgrade(2101);
    EXPECT_THAT(TakeEvents(), ElementsAre("PropChange", "SkillChange", "SkillUp", "SkillInfo"));
    EXPECT_THAT(Skills.GetSynthesisList(), ElementsAre(2101));
    EXPECT_THAT(Skills.SkillInfos().At(2104), testing::FieldsAre(2104, 0, 2));

    Skills.OneKeyUpgrade();
    EXPECT_THAT(Skills.GetLevelUpList(), ElementsAre(2104));
    // Of the two copies, one pays the step from level 0 to 1 and the other stays.
    EXPECT_THAT(Skills.SkillInfos().At(2104), testing::FieldsAre(2104, 1, 1));
}

TEST_F(ItemsTest, AFusionThatCostsNothingFailsInsteadOfRunningForEver)
{
    // Copies divided into fusions of price zero would never run out. The error has to come before
    // any copy is taken.
    Edit(Tables().GetPartnerLevel(1, 100)).Cost = 0;
    LoadOne(Partners, "partners", {3101, 100, 3});
    EXPECT_THROW(Partners.SingleUpgrade(3101), Error);
    EXPECT_EQ(Partners.GetPartnerData(3101)->Count, 3);
}

TEST_F(ItemsTest, TheBadgeAsksForOpenEmptySitesAndForUpgrades)
{
    // Leaves only site 0 open, which is governed by gate 10, so filling that one site puts the
    // badge out.
    for (const int gate : {11, 12, 13, 14})
        SetGate(gate, false);
    EXPECT_TRUE(Partners.RedPoint());
    Partners.Equip(0, 3101);
    EXPECT_THAT(TakeEvents(), ElementsAre("PartnerInfo", "PartnerChange", "PropChange"));
    EXPECT_FALSE(Partners.RedPoint());

    Partners.AddPartner(3102, 50, -1);
    EXPECT_TRUE(Partners.RedPoint());
    // With the last gate shut the badge stays dark, even though 3102 still has copies for an
    // upgrade.
    SetGate(10, false);
    EXPECT_FALSE(Partners.RedPoint());

    // Sites run from 0 to 4, and a partner site takes no skill id.
    EXPECT_THROW(Partners.Equip(5, 3101), Error);
    EXPECT_THROW(Partners.Equip(0, 2101), Error);
}

TEST_F(ItemsTest, SkillsAndPartnersScaleWithTheirLevelAndTheHerosAttack)
{
    LoadOne(Partners, "partners", {3101, 11, 0});
    LoadOne(Skills, "skills", {2101, 3, 0});
    const double attack = Stat(PropType::Atk);
    const PartnerConfig& partner = *Tables().GetPartner(3101);
    EXPECT_DOUBLE_EQ(Partners.GetPartnerAtk(3101), attack * (partner.Atk + 10 * partner.AtkUP));

    for (const int id : {2101, 2201})
    {
        SkillConfig& row = Edit(Tables().GetSkill(id));
        // Percentages: at level 3 the value is 200 + 2 * 25 = 250, a factor of 2.5. Skill 2201
        // stays at its base of 200, a factor of 2.
        row.BaseValue = 200;
        row.UpValue = 25;
        row.BaseProp = PropType::AtkMarkup;
    }
    EXPECT_DOUBLE_EQ(Skills.GetSkillAtk(2101), attack * 2.5);
    EXPECT_DOUBLE_EQ(Skills.GetSkillProp(2101), 2.5);
    EXPECT_DOUBLE_EQ(Skills.GetSkillProp(2201), 2) << "a hero's own skill has no levels";

    // The sum runs over the whole partner table, whether a partner is owned or equipped or not.
    double allPartners = 0;
    for (const auto& [id, row] : Tables().GetPartners())
        allPartners += Partners.GetPartnerAtk(id);
    Edit(Tables().GetSkill(2101)).AttackType = SkillAttackType::OnlyPartner;
    EXPECT_DOUBLE_EQ(Skills.GetSkillAtk(2101), allPartners * 2.5);
}

TEST_F(ItemsTest, ABookEntryRisesStraightToItsLowestItem)
{
    BookInfo& book = *Player().BookInfo;
    CollectionConfig& row = Edit(Tables().GetCollection(101));
    row.Ids = "1101,1102,1201";
    row.Prop = PropType::BossAtk;
    row.AddBaseValue = 5;
    Load(book, R"({"101":{"Level":3}})");

    // 1102 is missing, so the entry cannot rise, however high the other two are.
    LoadGear({{1101, 12, 0}, {1201, 15, 0}});
    EXPECT_EQ(book.BookViewRed(), 0);

    LoadGear({{1101, 12, 0}, {1102, 9, 0}, {1201, 15, 0}});
    EXPECT_EQ(book.BookViewRed(), static_cast<int>(BookType::Gear));
    EXPECT_FALSE(book.RedFlagPage(BookType::Skill));
    // The lowest of levels 12, 9 and 15 is 9, so the entry goes from 3 to 9 in one step: 6 * 5 =
    // 30 more, and 9 * 5 = 45 percent in total.
    EXPECT_EQ(book.GetShowNextAdditionById(101), 30);

    book.UpBook(101);
    EXPECT_FALSE(book.CanUpBook(101));
    EXPECT_DOUBLE_EQ(Stat(PropType::BossAtk), 0.45);
}

}
