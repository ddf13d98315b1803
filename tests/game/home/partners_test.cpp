/*
 * Checks the partner list from its sorting and text rules up to the windows a player taps through.
 * The fixture fills the record with cards and owned partners, spawns the menu bar and opens the
 * list from it; the tests then tap cells by their place and read them back by partner id, since
 * sorting may move a partner to another cell. Summoning, ranking up, sending to battle and
 * claiming a reward are checked both in the record and in the events they send.
 */
#include <gmock/gmock.h>

#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/partner_table.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/home/partners/partner_item_ui.h"
#include "game/home/partners/partner_rules.h"
#include "game/home/partners/partner_ui.h"
#include "game/widgets/icons/partner_icon_ui.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;

// Counts the events sent under one id, whatever arguments they carry.
class Heard : public Tracked {
 public:
  explicit Heard(EventID id) {
    events.Add(id, EventCallBack{this, [this](const EventArgs&) { ++count; }});
  }
  int count = 0;

 private:
  EventSubscriptions events;
};

TEST(PartnerRules, OwnedThenCardHoldersThenByOrderAndStarsAndOtherwiseAsListed) {
  PartnerData rows[5];
  // Card 5 is the owned one and card 1 has cards, so they lead despite their orders 9 and 2. Among
  // the rest, all of order 1, fewer stars come first, and cards 2 and 3 tie and keep their listed
  // places.
  const struct {
    int cardid, order, star;
  } made[] = {{1, 2, 3}, {2, 1, 5}, {3, 1, 5}, {4, 1, 4}, {5, 9, 1}};
  std::vector<const PartnerData*> listed;
  for (int i = 0; i < 5; ++i) {
    rows[i].cardid = made[i].cardid, rows[i].order = made[i].order, rows[i].star = made[i].star;
    listed.push_back(&rows[i]);
  }
  const auto sorted = SortPartners(
      listed, [](int cardid) { return cardid == 5; }, [](int cardid) { return cardid == 1 ? 3 : 0; });
  std::vector<int> order;
  for (const PartnerData* row : sorted) order.push_back(row->cardid);
  EXPECT_THAT(order, ElementsAre(5, 1, 4, 2, 3));
  // The sort also writes its group into the rows: 2 for owned, 1 for having cards.
  EXPECT_EQ(rows[4].sortOrder, 2);
  EXPECT_EQ(rows[0].sortOrder, 1);
}

TEST(PartnerRules, TheShownAttackRoundsHalvesUp) {
  EXPECT_EQ(ShownPartnerAtk(120, 1.25f), 150);
  // 101 * 1.5 is 151.5 and shows as 152; a negative attack shows as 0.
  EXPECT_EQ(ShownPartnerAtk(101, 1.5f), 152);
  EXPECT_EQ(ShownPartnerAtk(-1, 1), 0);
}

TEST(PartnerRules, AShortDescriptionKeepsThirteenCharactersAndDropsBackslashes) {
  // Length is counted in characters, not bytes, or the Japanese text would be cut far too early
  // and perhaps inside a character. Exactly thirteen stay without dots. Just the backslash is
  // dropped, so an escaped line break leaves its n behind.
  const std::pair<const char*, const char*> cases[] = {
      {"Thirteen char", "Thirteen char"},
      {"Fourteen chars", "Fourteen char..."},
      {"会心率+5%。先頭の武器が火属性のとき", "会心率+5%。先頭の武器が..."},
      {"Two\\nlines", "Twonlines"}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(ShortDescription(text), shown);
}

TEST(PartnerRules, TheLastCoinCarriesWhatIsLeftOver) {
  // 100 / 3 gives 33 for each coin, and the last takes 100 - 66 = 34. With fewer violet than coins
  // the last one carries it all, and no coins give an empty list.
  EXPECT_THAT(VioletShares(100, 3), ElementsAre(33, 33, 34));
  EXPECT_THAT(VioletShares(2, 3), ElementsAre(0, 0, 2));
  EXPECT_THAT(VioletShares(100, 0), ElementsAre());
}

class Partners : public GameTest {
 protected:
  void SetUp() override {
    StartWithoutScene();
    IlyraPlayerData& player = record();
    // Partner 701 has just enough cards to be summoned and 702 one too few. Partner 703 is owned
    // at rank 2, and 704 at rank 10, the highest.
    player.DicItemData = {{701, 5}, {703, 15}, {702, 4}};
    player.ListPartnerData = {{703, 2}, {704, 10}};
    bar = &SpawnPrefab("UI/ui_menu_bar");
    RunFrames();
  }

  static IlyraPlayerData& record() { return IlyraPlayerData::instance(); }
  Object& Part(std::string_view path) const {
    Object* part = bar->Find(path);
    if (!part) throw std::runtime_error("no part " + std::string(path));
    return *part;
  }
  // The cell of a partner, wherever the sort put it.
  Object& CellOf(int cardid) const {
    // Cells are built over several frames, so an entry may be empty.
    for (const Ref<PartnerItemUI>& cell : Part("ui_partner").GetComponent<PartnerUI>()->Cells()) {
      if (cell && cell->PartnerRow()->cardid == cardid) return cell->object();
    }
    throw std::runtime_error("no cell for " + std::to_string(cardid));
  }
  // The list has eight cells, and waiting for the last one means that the sort and the building
  // are done.
  void OpenList() { Play("tap \"btn_menu_partner\"\nuntil ready \"partner_unit07\" 2\nwait 0.3"); }

  Ref<Object> bar;
};

TEST_F(Partners, CellsShowWhatTheNextStepNeedsAndBadgeWhatCanBeDone) {
  OpenList();
  const struct {
    int cardid;
    const char* count;
    float fill;
    bool red, green;
  } cases[] = {{701, "5/5", 1, true, false},
               {702, "4/5", 0.8f, false, false},
               // Summoning takes exactly the cards asked for, a rank-up more than that.
               {703, "15/15", 1, false, false},
               {704, "Max Rank", 1, false, false}};
  for (const auto& c : cases) {
    Object& cell = CellOf(c.cardid);
    EXPECT_EQ(cell.Find("card_count")->GetComponent<Text>()->text, c.count) << c.cardid;
    EXPECT_FLOAT_EQ(cell.Find("cards")->GetComponent<Slider>()->GetValue(), c.fill) << c.cardid;
    EXPECT_EQ(cell.Find("tip_red")->IsActive(), c.red) << c.cardid;
    EXPECT_EQ(cell.Find("tip_green")->IsActive(), c.green) << c.cardid;
  }
  Play("tap \"btn_menu_partner\"\nwait 0.5");
  // One card above the 15 asked for turns the green badge on once the list is opened again.
  record().AddItemCount(703, 1);
  OpenList();
  EXPECT_EQ(CellOf(703).Find("card_count")->GetComponent<Text>()->text, "16/15");
  EXPECT_TRUE(CellOf(703).Find("tip_green")->IsActive());
  // Owned first, in the table's order among themselves.
  EXPECT_EQ(CellOf(703).name, "partner_unit00");
  EXPECT_EQ(CellOf(704).name, "partner_unit01");
  EXPECT_EQ(CellOf(701).name, "partner_unit02");
}

TEST_F(Partners, AReopenedListMovesTheBadgesWithThePartnersItShows) {
  // Partner 701 starts without cards, so 702 is the first after the two owned ones.
  record().DicItemData = {{702, 5}, {703, 15}};
  OpenList();
  EXPECT_EQ(CellOf(702).name, "partner_unit02");
  EXPECT_TRUE(CellOf(702).Find("tip_red")->IsActive());
  Play("tap \"btn_menu_partner\"\nwait 0.5");
  ASSERT_FALSE(Part("ui_partner").IsActive());
  // A first card, dropped in battle, sorts this partner ahead into the cell that showed the other one.
  record().AddItemCount(701, 1);
  OpenList();
  EXPECT_EQ(CellOf(701).name, "partner_unit02");
  // The cell is reused for another partner: a badge left over from 702 would promise a summon that
  // 701, with one card, can't have.
  EXPECT_FALSE(CellOf(701).Find("tip_red")->IsActive());
  EXPECT_TRUE(CellOf(702).Find("tip_red")->IsActive());
}

TEST_F(Partners, ALockedPartnersIconIsGrey) {
  OpenList();
  const Color face = CellOf(702).Find("face")->GetComponent<Image>()->color;
  EXPECT_EQ(face, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(CellOf(703).Find("face")->GetComponent<Image>()->color, palette::kWhite);
}

TEST_F(Partners, AListClosedWhileItIsBuiltIsBuiltAnewNextTime) {
  Play("tap \"btn_menu_partner\"");
  // Stops as soon as the first cell exists, so that the list is closed in the middle of its
  // building.
  ASSERT_TRUE(RunUntil([this] { return bar->Find("ui_partner/partner_unit00"); }, 1));
  // As the end of its closing clip does.
  Part("ui_partner").SetActive(false);
  RunSeconds(0.2);
  EXPECT_LT(Part("ui_partner").GetComponent<PartnerUI>()->Cells().size(), 8);
  OpenList();
  // Exactly eight: the cells of the broken-off building must be neither kept beside the new ones
  // nor taken for a finished list.
  EXPECT_EQ(Part("ui_partner").GetComponent<PartnerUI>()->Cells().size(), 8);
  EXPECT_EQ(CellOf(713).name, "partner_unit07");
}

TEST_F(Partners, SummoningWithExactlyTheCardsItTakesMakesARankOnePartnerAndTheWindowClosesCleanly) {
  OpenList();
  const Heard buffs(EventID::UpdatePartnerSkillBuff), rankups(EventID::PartnerRankup);
  Play(
      "tap \"partner_unit02\"\nuntil ready \"btn_summon\" 2\ntap \"btn_summon\"\nuntil ready \"btn_partner_battle\" "
      "2\nwait 0.1");
  ASSERT_TRUE(record().GetUnlockPartnerData(701));
  EXPECT_EQ(record().GetUnlockPartnerData(701)->rank, 1);
  // All five cards are spent, and the partner starts at rank 1 with nothing left over.
  EXPECT_EQ(record().GetItemCount(701), 0);
  EXPECT_EQ(buffs.count, 1);
  EXPECT_EQ(rankups.count, 1);
  EXPECT_EQ(UIManager::instance().unlockUiList.size(), 1u) << "the unlock pop-up is asked for";
  Play("until ready \"btn_confirm\" 2\ntap \"btn_confirm\"\nwait 0.3");
  // The summon has rebuilt the cell that opened the window.
  Play("wait 0.3\ntap \"btn_close\"\nwait 0.5");
  // The highlight has to go both when the window is closed by its button and, further down, by the
  // back key.
  EXPECT_FALSE(Part("image_highlight").IsActive());
  Play("tap \"partner_unit03\"\nuntil ready \"btn_close\" 2");
  EXPECT_TRUE(Part("image_highlight").IsActive());
  Play("back\nwait 0.5");
  EXPECT_FALSE(Part("image_highlight").IsActive());
  // Owned now, and first by the table's order.
  EXPECT_EQ(CellOf(701).name, "partner_unit00");
}

TEST_F(Partners, RankingUpToTheSecondGiftsRankAnnouncesItOnce) {
  OpenList();
  Play("tap \"partner_unit00\"\nuntil ready \"btn_rankup\" 2\ntap \"btn_rankup\"\nwait 0.1");
  // The 15 cards pay for rank 3 and none remain of the 20 asked for next, so the button is
  // disabled until more are added.
  EXPECT_EQ(record().GetUnlockPartnerData(703)->rank, 3);
  EXPECT_EQ(UIManager::instance().unlockUiList.size(), 1u);
  Play("until ready \"btn_confirm\" 2\ntap \"btn_confirm\"\nwait 0.3");
  Play("expect no \"skill_1/lock\"\nexpect text \"0/20\"");
  EXPECT_FALSE(Object::FindActive("btn_rankup")->GetComponent<Button>()->interactable);
  record().AddItemCount(703, 20);
  SendEvent(EventID::PartnerRankup, 703);
  Play(
      "tap \"btn_close\"\nwait 0.5\ntap \"partner_unit00\"\nuntil ready \"btn_rankup\" 2\ntap \"btn_rankup\"\nwait "
      "0.1");
  EXPECT_EQ(record().GetUnlockPartnerData(703)->rank, 4);
  // Rank 4 brings no new gift, so nothing is queued for the pop-up this time.
  EXPECT_TRUE(UIManager::instance().unlockUiList.empty());
}

TEST_F(Partners, SendingAPartnerToBattleClosesTheListAndCallingHerBackDoesNot) {
  const Heard swaps(EventID::SetCurrentPartner);
  OpenList();
  Play("tap \"partner_unit00\"\nuntil ready \"btn_partner_battle\" 2\ntap \"btn_partner_battle\"\nwait 0.5");
  EXPECT_EQ(record().CurrentPartnerID, 703);
  EXPECT_FALSE(Part("ui_partner").IsActive());
  OpenList();
  EXPECT_TRUE(CellOf(703).Find("current")->IsActive());
  Play("tap \"partner_unit00\"\nuntil ready \"btn_partner_battle\" 2\nexpect text \"Call back\"");
  Play("tap \"btn_partner_battle\"\nwait 0.5");
  // An id of 0 stands for no partner in battle. Both the sending and the calling back announce the
  // change, which makes two events.
  EXPECT_EQ(record().CurrentPartnerID, 0);
  EXPECT_TRUE(Part("ui_partner").IsActive());
  EXPECT_FALSE(CellOf(703).Find("current")->IsActive());
  EXPECT_EQ(swaps.count, 2);
}

TEST_F(Partners, AClaimedMilestonePaysItsVioletAndShowsTheNext) {
  const Heard coins(EventID::UpdateVioletAmount);
  const int64_t violet = record().Violet;
  OpenList();
  Play("tap \"btn_partner_reward\"\nwait 1.5");
  EXPECT_EQ(record().Violet, violet + 100);
  EXPECT_EQ(record().CurrentPartnerCollectID, 2);
  // The 100 violet arrive as three coins, each with its own event, so the total is right just
  // after the last has landed.
  EXPECT_EQ(coins.count, 3);
  // Both owned partners reach the next one as well.
  Play("expect text \"Next reward: 2/2 partners\"\nexpect ready \"btn_partner_reward\"");
}

}  // namespace

}  // namespace ilyra
