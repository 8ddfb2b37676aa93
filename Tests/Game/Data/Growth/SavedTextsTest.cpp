/*
 * Checks the save format of the growth stores against literal texts, both ways. Each sample is
 * loaded and written again, and must come back unchanged around the rows that the tables have
 * gained since. Each sample is then damaged in one place at a time and must be refused without
 * anything being saved. Because the comparison is by text, the order and spelling of the keys are
 * part of what is fixed here.
 */
#include "Game/Data/Blessings/BlessInfo.h"
#include "Game/Data/Book/BookInfo.h"
#include "Game/Data/Hero/PropLevelInfo.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Institute/InstituteInfo.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Relics/RelicInfo.h"
#include "Game/Data/Talents/TalentInfo.h"
#include "Game/Data/Traits/TraitInfo.h"
#include "Tests/Game/Data/Growth/GrowthTest.h"

namespace Tests
{

class SavedTextsTest : public GrowthTest
{
protected:
    /// A save from when the store's table had one row: `Head` is that row, and `Tail` follows the rows.
    struct Text
    {
        // Refers to the player's own store, so loading a sample changes that store for the checks
        // after the loop as well.
        GameData& Store;
        std::string Head, Tail;

        /// Each is a piece of the text and a value that must not be accepted in its place.
        std::vector<std::pair<std::string, std::string>> Damages;
    };

    // Head and Tail have to match the written form letter by letter. The damages cover a renamed
    // key, a value of the wrong type, a level out of range, such as 101 for gear, and an id that
    // is unknown or of another kind, such as partner 3101 on a skill site.
    static std::vector<Text> Texts()
    {
        // In the traits' sample the piece Count":1 matches LockCount alone, since RandomCount is
        // 44. The institute's last stamp is computed because the file time of a local hour depends
        // on the time zone of the machine.
        return {
            {*Player().PropLevelInfo,
             R"({"atkLevel":2,"hpLevel":3,"hpRecoveryLevel":4,"aspdLevel":5,"criticalHitChanceLevel":6,)",
             R"("criticalHitDamageLevel":7,"doubleShotLevel":8,"tripleShotLevel":9})",
             {{":3", ":-3"}, {":4", R"(:"4")"}, {"aspdLevel", "x"}}},
            {*Player().RoleInfo,
             R"({"41101":{"Id":41101,"Level":7,"Exp":30})",
             R"(,"EquipHeroId":41102,"AdCount":2})",
             {{"41102", "5"}, {"EquipHeroId", "x"}, {"Exp", "x"}, {":7", R"(:"7")"}}},
            {*Player().GearInfo,
             R"({"1101":{"Id":1101,"Count":3,"Level":8})",
             R"(,"WearWeaponId":1102,"WearGuardId":1201})",
             {{":8", ":0"}, {":8", ":101"}, {"1102", "5"}, {"1201", "-1"}, {":3", ":[]"}}},
            {*Player().SkillInfo,
             R"({"skills":{"2101":{"id":2101,"level":8,"count":3})",
             R"(},"sites":[{"id":0},{"id":2102},{"id":0},{"id":0},{"id":0},{"id":0}],"sitesClicked":[{"clicked":0},)"
             R"({"clicked":1},{"clicked":0},{"clicked":0},{"clicked":0},{"clicked":0}]})",
             {{":8", ":101"}, {"2102", "3101"}, {"skills", "x"}, {R"({"id":2102})", "2102"}}},
            {*Player().PartnerInfo,
             R"({"partners":{"3101":{"id":3101,"level":8,"count":3})",
             R"(},"sites":[{"id":0},{"id":0},{"id":0},{"id":0},{"id":3102}]})",
             {{":8", ":-1"}, {"3102", "5"}, {"sites", "x"}}},
            {*Player().RelicInfo,
             R"({"101":{"Id":101,"Level":4})",
             R"(,"WearRelic1":102,"WearRelic2":201})",
             {{"201", "5"}, {":4", ":null"}}},
            {*Player().TalentInfo, R"({"1":{"id":1,"level":4})", "}", {{"level", "x"}, {":4", ":true"}}},
            {*Player().TraitInfo,
             R"({"1":{"Id":1,"TraitId":307,"TraitKindId":2,"PlayerLock":true})",
             R"(,"RandomCount":44,"LockCount":1})",
             {{"307", "309"}, {":2", ":99"}, {R"(Count":1)", R"(Count":6)"}}},
            {*Player().BlessInfo,
             R"({"1":{"Type":1,"Exp":2,"Level":3,"AlreadyTime":60,"Pop":1})",
             "}",
             {{":3", ":0"}, {":3", ":31"}, {"AlreadyTime", "x"}}},
            {*Player().BookInfo, R"({"101":{"Id":101,"Level":4})", "}", {{"Level", "x"}}},
            {*Player().InstituteInfo,
             R"({"1":{"id":1,"level":2})",
             Format(R"(,"time":134000000000000000,"levelUpId":3,"showAdTime":1,"instituteTime":{0}})",
                    DateTime::Local(2027, 1, 4, 6).ToFileTime()),
             {{":2", ":99"}, {":3", ":999"}, {"levelUpId", "x"}}},
        };
    }
};

TEST_F(SavedTextsTest, AnOlderSaveIsKeptToTheLetterAndGainsTheNewRows)
{
    for (const Text& text : Texts())
    {
        SCOPED_TRACE(text.Head);
        Load(text.Store, text.Head + text.Tail);
        const std::string saved = text.Store.Serialize().ToJson();
        // New rows are written between the old ones and the fields that follow, so only the two
        // ends can be compared.
        EXPECT_THAT(saved, testing::AllOf(testing::StartsWith(text.Head), testing::EndsWith(text.Tail)));

        // Clears what the first load left, so the second result comes from the saved text alone.
        // It now holds the new rows and must not change any more.
        text.Store.Initialize();
        Load(text.Store, saved);
        EXPECT_EQ(text.Store.Serialize().ToJson(), saved);
    }
    // The sample wears 1201 without having a row for it: the row that was added must not count as
    // owned. An added blessing starts at level 1.
    EXPECT_FALSE(Player().GearInfo->GearAlreadyUnlock(1201));
    EXPECT_EQ(Player().BlessInfo->BlessLevelByType(BlessType::Vip), 1);
    EXPECT_EQ(Player().BlessInfo->GetPop(), 1);
}

TEST_F(SavedTextsTest, ADamagedTextIsRefusedAndNotSaved)
{
    for (const Text& text : Texts())
    {
        for (const auto& [piece, damage] : text.Damages)
        {
            // Starts from the intact text each time, so a refusal can be traced to this one
            // change.
            const std::string damaged = Replace(text.Head + text.Tail, piece, damage);
            EXPECT_THROW(Load(text.Store, damaged), Error) << damaged;
        }
    }
    // Looked at after all the samples: a store that saved itself during a refused load would have
    // left its event here.
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

}
