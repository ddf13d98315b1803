/*
 * Drives the equipment screens inside a running game without a scene and checks what they show and
 * what they do to the player's record. A test first writes the record through record() and
 * ilyra(), then opens a screen, acts on it through scripted taps or direct calls, and lets frames
 * run before it looks at objects, texts and the record again. The record is a singleton that the
 * screens read too, so what a test sets before opening is what the screen starts from. A change
 * made behind an open screen is announced with an event.
 */
#include <gmock/gmock.h>

#include "engine/host/host.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/record/save_text.h"
#include "game/data/tables/exchange_table.h"
#include "game/equipment/ads/ads_ui.h"
#include "game/equipment/bag/bag_ui.h"
#include "game/equipment/chests/chest_draw.h"
#include "game/equipment/chests/chest_proportion_ui.h"
#include "game/equipment/chests/shop_chest_ui.h"
#include "game/equipment/exchange/trade_ui.h"
#include "game/equipment/shop/shop_pack_window_ui.h"
#include "game/equipment/shop/shop_ui.h"
#include "game/equipment/weapons/equip_ui.h"
#include "game/equipment/weapons/weapon_change_ui.h"
#include "game/equipment/weapons/weapon_ui.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/tables/table_manager.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;

// Base of the test weapons' uids: the first one owned gets kUid + 1. Zero stands for an empty
// slot, and kUid + 99 serves as a uid that no owned weapon has.
constexpr int64_t kUid = 638700000000000000;

// Collects the first integer argument of the events with one id, in the order they arrive, so a
// test can check both how often something was announced and with what amount. It must exist before
// the action that sends the event.
class Heard : public Tracked {
 public:
  explicit Heard(EventID id) {
    events.Add(id, EventCallBack{this, [this](const EventArgs& args) {
                                   // An event without arguments is noted as 0, so the number of
                                   // values still equals the number of events heard.
                                   values.push_back(args.size() > 0 ? args.Get<int>(0) : 0);
                                 }});
  }
  std::vector<int> values;

 private:
  // Declared after values and therefore destroyed before it, as the callback writes into that
  // vector.
  EventSubscriptions events;
};

class Equipment : public GameTest {
 protected:
  void SetUp() override { StartWithoutScene(); }
  static IlyraPlayerData& record() { return IlyraPlayerData::instance(); }
  static IlyraCharacterData& ilyra() { return *record().GetCurrentCharacterData(); }
  // Adds a weapon with a uid of its own and returns that uid.
  static int64_t Own(int id, int level) {
    // The uid follows from the length of the list, so it is unique as long as weapons are added
    // without removing others in between. After a clear() the same uids come round again, and sets
    // that still hold old ones must be emptied too.
    const int64_t uid = kUid + static_cast<int64_t>(record().ListEquipData.size()) + 1;
    record().ListEquipData.push_back({.uid = uid, .id = id, .level = level});
    return uid;
  }
  // Opens a screen, runs setup on it as soon as it is handed over, and returns it after half a
  // second more. It suits screens that stay open, because the reference is taken after that wait;
  // a window that closes itself at once has to be opened directly.
  template <class T>
  T& OpenScreen(std::string_view path, std::function<void(T&)> setup = {}) {
    Ref<T> opened;
    // The screen may arrive in a later frame, so the callback leaves it in a local that the wait
    // below watches. That wait keeps the local alive while the callback is due.
    UIManager::instance().OpenUI<T>(path, {&owner, [&opened, setup](T* screen) {
                                             opened = screen;
                                             if (screen && setup) setup(*screen);
                                           }});
    EXPECT_TRUE(RunUntil([&] { return opened.get() != nullptr; }, 2)) << path;
    RunSeconds(0.5);
    return *opened;
  }
  // The path must lead to an object with a Text, since neither step is checked for null.
  static std::string TextOf(const IlyraUIBase& screen, std::string_view path) {
    return screen.object().Find(path)->GetComponent<Text>()->text;
  }
  template <class T>
  static bool IsOpen() {
    return UIManager::instance().FindOpen<T>() != nullptr;
  }
  // The chest gives a partner whose model has a placement of its own and, as every partner has, an entrance into a
  // battle for its first clip.
  void AddChestOfPosedPartner() {
    // With this single row as the whole table, a draw from group 1 can give nothing but the
    // partner whose prefab is posed, so the reveal doesn't depend on chance.
    AddFile("Table/chest.json", R"({
"1": {"id": "1", "groupId": "1", "rank": "1", "protect": "True", "itemId": "701", "prefab": "posed", "count": "1", "weight": "1", "showPreview": "False"}
})");
    // The numbers are picked to be recognisable in the reveal. The position and the scale of 2
    // must not show there, the offset 5 7 must, and arm_near at 40 degrees tells the idle from the
    // entrance, which has no track for it.
    AddFile("BattlePartner/posed.xml", R"(
      <Object name="posed" pos="30 -20" scale="2 2">
        <Rig sheet="Art/People/quillet"/>
        <PartnerAnimController animator="@." shopChestUiOffset="5 7 0"/>
        <Animator default="anim_pt_movein">
          <Clip name="anim_pt_movein" length="0.6" next="anim_pt_idle"/>
          <Clip name="anim_pt_idle" length="1" loop="true"><Track target="arm_near" property="rotation" keys="0: 40"/></Clip>
        </Animator>
      </Object>)");
    // Exactly the price of one draw.
    record().Violet = IlyraDefineAsset::instance().gachaCost;
  }

  // Passed along with the callbacks as their owner; as a member of the fixture it lives through
  // the whole test body.
  Tracked owner;
};

// The evolve layout is opened for one weapon, the slot gets another, and the layout is opened
// again on the same screen. Anything kept from the first weapon would show up as a wrong need,
// count, colour or button.
TEST_F(Equipment, TheEvolveLayoutOfAWeaponChangedInItsSlotShowsTheNewWeaponsMaterialsAndColours) {
  record().DicItemData = {{101, 8}};
  ilyra().CurrentEquipList()[0] = Own(1010, 10);  // takes five copper ores
  const int64_t other = Own(1011, 20);            // takes six silver ores, which the player hasn't
  WeaponUI& screen = OpenScreen<WeaponUI>(WeaponUI::PATH_ASSET, [](WeaponUI& s) { s.Setup(0); });
  Play("tap \"btn_goto_evo\"\nwait 0.5");
  Text& owned = *screen.object().Find("material_1/owned")->GetComponent<Text>();
  EXPECT_EQ(owned.text, "8");
  // A copy, because owned refers to the live Text, whose colour is expected to change below.
  const Color enough = owned.color;

  ilyra().SetEquip(0, other);
  // SetEquip is followed by the event by hand here, since the change is made on the record and not
  // through the change screen.
  SendEvent(EventID::ChangeWeapon);
  RunSeconds(0.5);
  Play("tap \"btn_goto_evo\"\nwait 0.5");
  const WeaponData* row = FindRow<WeaponTable>(1011);
  ASSERT_TRUE(row);
  EXPECT_EQ(TextOf(screen, "material_1/need"), "/" + std::to_string(row->count1));
  // The record holds nothing but eight of item 101, so a different material counts as 0 and the
  // text must read "0" rather than the earlier "8".
  EXPECT_EQ(owned.text, std::to_string(record().GetItemCount(row->limitItemId1)));
  EXPECT_NE(owned.color, enough);
  EXPECT_FALSE(screen.object().Find("btn_evo")->GetComponent<Button>()->interactable);
}

TEST_F(Equipment, TheLastWeaponOfItsLineAtItsTopLevelOffersNeitherEnhancingNorEvolving) {
  const WeaponData* last = FindRow<WeaponTable>(1013);
  // Checks the premise in the table itself: should 1013 ever gain a successor, the test stops here
  // instead of failing on the buttons.
  ASSERT_TRUE(last && last->limitWeaponId == WeaponTable::FIELD_EMPTY_ID);
  ilyra().CurrentEquipList()[0] = Own(1013, last->maxlevel);
  WeaponUI& screen = OpenScreen<WeaponUI>(WeaponUI::PATH_ASSET, [](WeaponUI& s) { s.Setup(0); });
  EXPECT_FALSE(screen.object().Find("btn_enhance")->IsActive());
  EXPECT_FALSE(screen.object().Find("btn_goto_evo")->IsActive());
  EXPECT_TRUE(screen.object().Find("btn_change")->IsActive());
  // A weapon without a successor is also reported in the log with its id, and that report is
  // expected here.
  EXPECT_TRUE(log.TakeError("No limitWeaponId, currentEquipData.id=1013"));
}

// The sets store uids and not weapon ids, so changing the id from 1010 to 1011 under the same uid
// is enough to keep both sets pointing at the evolved weapon. The five ores owned are just the
// five it takes, which leaves 0.
TEST_F(Equipment, EvolvingPaysTheMaterialsAndKeepsTheWeaponItsUidLevelAndPlaceInEverySet) {
  record().DicItemData = {{101, 5}};
  const int64_t uid = Own(1010, 10);
  ilyra().equipListSet[0][0] = uid;
  ilyra().equipListSet[3][2] = uid;
  // Setup takes a uid here instead of a slot index, as the weapon need not be in the current set.
  // With true as its second argument, as in the dismantling test, the enhance button is hidden.
  OpenScreen<WeaponUI>(WeaponUI::PATH_ASSET, [uid](WeaponUI& s) { s.Setup(uid, false); });
  Play("tap \"btn_goto_evo\"\nwait 0.5\ntap \"btn_evo\"\nwait 0.5");
  EXPECT_THAT(record().ListEquipData, ElementsAre(IlyraEquipData{.uid = uid, .id = 1011, .level = 10}));
  EXPECT_EQ(record().GetItemCount(101), 0);
  EXPECT_EQ(ilyra().equipListSet[3][2], uid);
}

// The sets are left alone on purpose of the rule checked here: a uid that no longer belongs to an
// owned weapon stays in its slot, and the panel treats such a slot as empty, as the test of the
// dots shows.
TEST_F(Equipment, DismantlingRemovesTheWeaponPaysItsMaterialsAndLeavesItsUidInTheSets) {
  const int64_t uid = Own(1012, 25);
  ilyra().equipListSet[2][1] = uid;
  // Starting from zero makes the SP at the end equal to the refund.
  record().SP = 0;
  WeaponUI& screen = OpenScreen<WeaponUI>(WeaponUI::PATH_ASSET, [uid](WeaponUI& s) { s.Setup(uid, true); });
  EXPECT_FALSE(screen.object().Find("btn_enhance")->IsActive());
  Play(
      "tap \"btn_dismantle\"\nuntil ready \"btn_yes\" 2\ntap \"btn_yes\"\nuntil ready \"ui_dismantling/frame/btn_ok\" "
      "2");
  EXPECT_TRUE(record().ListEquipData.empty());
  EXPECT_EQ(ilyra().equipListSet[2][1], uid);
  EXPECT_GE(record().SP, kDismantlingRefundMinimum);
  EXPECT_FALSE(record().DicItemData.empty());
  // Confirming the result closes the weapon screen as well, as the weapon it showed is gone.
  EXPECT_FALSE(IsOpen<WeaponUI>());
}

TEST_F(Equipment, ThePanelDotsWhatCanGrowAndWhatIsEmptyAndSpendingTheSpClearsTheGreenOnes) {
  record().SP = 1000;
  // Five kinds of slot in one set: 1010 at level 3 can still grow, 1013 at 40 can't, the third uid
  // finds no weapon, and the last two are empty. Braced elements are evaluated from left to right,
  // so the two weapons get kUid + 1 and kUid + 2.
  ilyra().CurrentEquipList() = {Own(1010, 3), Own(1013, 40), kUid + 99, 0, 0};  // the third is no longer owned
  Own(1020, 1);
  Object& panel = SpawnPrefab(EquipUI::PATH_ASSET);
  panel.GetComponent<EquipUI>()->Open();
  RunFrames(10);
  const auto dots = [&](int slot) {
    Object& item = *panel.Find("slot_" + std::to_string(slot));
    return std::pair(item.Find("tip_green")->IsActive(), item.Find("tip_red")->IsActive());
  };
  EXPECT_EQ(dots(0), std::pair(true, false));
  EXPECT_EQ(dots(1), std::pair(false, false));  // at its top level
  EXPECT_EQ(dots(2), std::pair(false, true));
  EXPECT_TRUE(panel.Find("slot_2/none")->IsActive());
  record().SP = 0;
  // No frame runs between the event and the checks, so the dots must be brought up to date while
  // the event is handled.
  SendEvent(EventID::MenuUiUpdateSp);
  EXPECT_EQ(dots(0), std::pair(false, false));
  EXPECT_EQ(dots(3), std::pair(false, true));
}

// The index is set straight in the record before each action, so the panel has to reckon from the
// record and not from a set it remembers. From 4 one step forward wraps to 0, and from 0 one step
// back wraps to 4.
TEST_F(Equipment, TheArrowsGoRoundTheFiveSetsAndASetButtonGoesStraightToItsSet) {
  Object& panel = SpawnPrefab(EquipUI::PATH_ASSET);
  EquipUI& equip = *panel.GetComponent<EquipUI>();
  equip.Open();
  RunFrames(10);
  const struct {
    int from;
    std::function<void()> act;
    int to;
  } cases[] = {{4, [&] { equip.OnClickArrowBtn(1); }, 0},
               {0, [&] { equip.OnClickArrowBtn(-1); }, 4},
               {4, [&] { equip.OnClickSetBtn(2); }, 2},
               {1, [&] { equip.OnScrollChange(); }, 1}};  // a strip that hasn't moved changes nothing
  for (const auto& c : cases) {
    ilyra().CurrentEquipListIndex = c.from;
    c.act();
    // Long enough for the slide to end; the strip must then be back at its origin, ready for the
    // next one.
    RunSeconds(0.6);
    EXPECT_EQ(ilyra().CurrentEquipListIndex, c.to) << c.from;
    EXPECT_EQ(panel.Find("strip")->position, Vec2(0, 0));
  }
  // While one slide runs, a second change is ignored.
  ilyra().CurrentEquipListIndex = 0;
  // Both calls come without a frame between them, so the second meets the slide that the first
  // began. The index ends at 1, where two accepted steps would give 2.
  equip.OnClickArrowBtn(1);
  equip.OnClickArrowBtn(1);
  RunSeconds(0.6);
  EXPECT_EQ(ilyra().CurrentEquipListIndex, 1);
}

// The type of an entry depends on the current set alone. For slot 0, the weapon in it is offered
// for removal and the one in slot 2 for a switch, with that slot's index. A weapon in slot 0 of
// another set counts like a spare one: change, with index 0.
TEST_F(Equipment, TheChangeListOffersRemoveFirstThenSwitchForTheSetAndChangeForTheRest) {
  const int64_t held = Own(1010, 1), inSet = Own(1033, 40), elsewhere = Own(1041, 12), spare = Own(1020, 1);
  ilyra().equipListSet[0] = {held, 0, inSet, 0, 0};
  ilyra().equipListSet[1] = {elsewhere, 0, 0, 0, 0};
  using Type = WeaponChangeUIScrollItem::EquipBtnType;
  std::vector<std::tuple<int64_t, int, int>> entries;
  for (const WeaponChangeUnitData& e : WeaponChangeUI::BuildEntries(0)) {
    entries.emplace_back(e.ilyraEquipData.uid, e.slotIIndex, e.type);
  }
  EXPECT_THAT(entries,
              ElementsAre(std::tuple(held, 0, int(Type::REMOVE)), std::tuple(inSet, 2, int(Type::SWITCH)),
                          std::tuple(elsewhere, 0, int(Type::CHANGE)), std::tuple(spare, 0, int(Type::CHANGE))));
  // Swapping into an empty slot leaves the weapon's former slot empty.
  ilyra().SwitchEquip(1, 2, inSet);
  EXPECT_THAT(ilyra().CurrentEquipList(), ElementsAre(held, inSet, 0, 0, 0));
}

TEST_F(Equipment, TheBagCountsItsWeaponsAgainstItsRoomAndLocksWhatIsNotBought) {
  const struct {
    int listed;
    Color color;
  } cases[] = {
      {7, palette::kWhite}, {18, Color{1, 0.6745098f, 0.38431373f, 1}}, {25, Color{1, 0.36078432f, 0.47843137f, 1}}};
  for (const auto& c : cases) {
    record().ListEquipData.clear();
    // Own starts its uids afresh after the clear, so a uid left over in a set would hide one of
    // this round's weapons from the bag.
    ilyra().equipListSet = {};
    // One in any set of the heroine's is not the bag's; one in another character's set is.
    ilyra().equipListSet[4][0] = Own(1020, 1);
    record().GetCharacterData(CharacterID::Verindra)->equipListSet[0][0] = Own(1030, 1);
    // Starts at 1 because the weapon of the other character is already one of those listed. For 7
    // listed, six are added here, and the record holds 8 with the heroine's own.
    for (int i = 1; i < c.listed; ++i) Own(1010, 1 + i % 10);
    BagUI& bag = OpenScreen<BagUI>(BagUI::PATH_ASSET);
    Play("tap \"tab_weapon\"\nwait 2");
    Text& counter = *bag.object().Find("bar_weapon/count")->GetComponent<Text>();
    EXPECT_EQ(counter.text, fmt::format("{}/20", c.listed));
    EXPECT_EQ(counter.color, c.color) << c.listed;
    const auto cell = [&](int i) { return bag.object().Find("grid/content/item_" + std::to_string(i)); };
    for (const int i : {0, c.listed - 1}) EXPECT_TRUE(cell(i)->Find("caption")->IsActive()) << i;
    if (c.listed < 20) EXPECT_FALSE(cell(c.listed)->Find("caption")->IsActive());
    EXPECT_FALSE(cell(19)->Find("lock")->IsActive());
    // Cell 20 is the first beyond the room bought. With 25 weapons it holds the 21st and must show
    // it, so it is unlocked; with 7 or 18 it is empty and locked.
    EXPECT_EQ(cell(20)->Find("lock")->IsActive(), c.listed <= 20) << c.listed;
    EXPECT_TRUE(cell(199)->Find("lock")->IsActive());
    // The grid has 200 cells, 0 to 199, however many are bought.
    EXPECT_FALSE(cell(200));
    bag.OnClickCloseBtn();
    RunSeconds(0.5);
  }
}

TEST_F(Equipment, BagRoomIsSoldOnlyForItsPriceAndNotPastTheLargest) {
  record().bagSpace = 198;
  record().Violet = 49;
  OpenScreen<BagUI>(BagUI::PATH_ASSET);
  // Waits for the button without asking for it to be ready, since with 49 Violet, one short of the
  // price, it must not be interactable.
  Play("tap \"tab_weapon\"\nwait 2\ntap \"btn_add\"\nuntil \"btn_yes\" 2");
  EXPECT_FALSE(Find<Button>("btn_yes").interactable);
  Play("tap \"btn_no\"\nwait 0.5");
  record().Violet = 50;
  Play(
      "tap \"btn_add\"\nuntil ready \"btn_yes\" 2\ntap \"btn_yes\"\nuntil text \"The bag grew from 198 to 203 slots.\" "
      "2");
  EXPECT_EQ(record().Violet, 0);
  EXPECT_EQ(record().bagSpace, 203);
  // The Violet is at 0 by now, yet the answer is about the size, so the size is judged ahead of
  // the price. The step before went from 198 to 203 in full, without being trimmed.
  Play("tap \"btn_yes\"\nwait 2\ntap \"btn_add\"\nuntil text \"The bag can't grow any larger.\" 2");
}

TEST_F(Equipment, AnAdsChestPaysOneChoiceOnceAndTheBackKeyCantTakeItAway) {
  ilyra().Level = 20;
  // Has to listen before the window is used, as the payment is known by its event.
  const Heard paid(EventID::BattleDropOutAdsSp);
  AdsUI& window = OpenScreen<AdsUI>(AdsUI::PATH_ASSET);
  EXPECT_EQ(TextOf(window, "offer/amount"), "X 12000");
  Play("back\nwait 0.5");
  EXPECT_TRUE(IsOpen<AdsUI>());
  // The first choice settles the matter: 12000 becomes 60000, five times the offer, and neither
  // the second yes nor the no changes it.
  window.OnClickYesBtn();
  window.OnClickYesBtn();
  window.OnClickNoBtn();
  EXPECT_EQ(TextOf(window, "reward/card/amount"), "X 60000");
  // The result is shown inside the window's own frame, not as a second framed panel within it.
  const PictureRef framePicture = window.object().Find("frame")->GetComponent<Image>()->picture;
  EXPECT_EQ(std::ranges::count_if(window.object().GetComponentsInChildren<Image>(),
                                  [&](const Image* image) { return image->picture == framePicture; }),
            1);
  // Closing is what pays, so the second call checks that the sum isn't announced twice.
  window.OnClickCloseBtn();
  window.OnClickCloseBtn();
  EXPECT_THAT(paid.values, ElementsAre(60000));
  // The amounts fit 30 times the level squared: 30 x 100 = 3000, 30 x 121 = 3630, and 30 x 400 =
  // 12000 for the offer at level 20.
  EXPECT_EQ(AdsUI::RewardSp(10), 3000);
  EXPECT_EQ(AdsUI::RewardSp(11), 3630);
}

TEST_F(Equipment, AChestDrawIsPaidGrantedCountedAndSavedOrNotMadeAtAll) {
  // MakeChestDraw is called without a window here, so the test loads the table itself and gives
  // the routine two frames.
  StartRoutine(TableManager::instance().EnsureLoaded<ChestTable>());
  RunFrames(2);
  const int price = IlyraDefineAsset::instance().gachaCost;
  record().Violet = price - 1;
  EXPECT_EQ(MakeChestDraw(1, false), nullptr);
  log.TakeErrors();
  EXPECT_EQ(record().Violet, price - 1);
  EXPECT_TRUE(record().DicItemData.empty());

  record().Violet = price;
  const ChestData* drawn = MakeChestDraw(1, false);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(record().Violet, 0);
  EXPECT_EQ(record().GetItemCount(drawn->itemId), drawn->count);
  EXPECT_EQ(record().GetItemCount(kChestExtraItemId), kChestExtraItemAmount);
  EXPECT_EQ(record().GetChestConutByGroup(1), 1);
  // The test doesn't save anywhere itself, so a file with the new Violet and items shows that the
  // draw wrote it.
  const auto saved = ParseSaveText(headless.common.files.Read("game.sav").value_or(""));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->record.Violet, 0);
  EXPECT_EQ(saved->record.DicItemData, record().DicItemData);

  // The tutorial's draw is free and comes from the protected rows; the one that completes the period resets it.
  const ChestData* free = MakeChestDraw(1, true);
  ASSERT_TRUE(free);
  EXPECT_TRUE(free->protect);
  EXPECT_EQ(record().GetChestConutByGroup(1), 2);
  record().UpdateChestConutByGroup(1, 0, true);
  // Brings the counter to one short of the period after the reset above. With a period of 20, say,
  // it stands at 19, and the next draw is the twentieth, which must be protected and put the
  // counter back to 0.
  record().UpdateChestConutByGroup(1, IlyraDefineAsset::instance().chestCountProtect - 1, false);
  record().Violet = price;
  EXPECT_TRUE(MakeChestDraw(1, false)->protect);
  EXPECT_EQ(record().GetChestConutByGroup(1), 0);
  // An empty group charges nothing.
  record().Violet = price;
  EXPECT_EQ(MakeChestDraw(9, false), nullptr);
  log.TakeErrors();
  EXPECT_EQ(record().Violet, price);
}

TEST_F(Equipment, AChestWindowThatCantBePaidClosesAndGivesTheBackKeyBack) {
  record().Violet = 0;
  int closed = 0;
  // The back key is blocked before the window opens and released by the window's closing callback.
  // If that callback were skipped on the failed draw, the key would stay dead.
  UIManager::instance().StopUseBackBtn = true;
  UIManager::instance().OpenUI<ShopChestUI>(ShopChestUI::PATH_ASSET,
                                            {&owner, [&](ShopChestUI* chest) {
                                               chest->Setup(false, 1, {&owner, [&closed] {
                                                                         ++closed;
                                                                         UIManager::instance().StopUseBackBtn = false;
                                                                       }});
                                             }});
  RunSeconds(1);
  EXPECT_TRUE(log.TakeError("the draw can't be paid"));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(IsOpen<ShopChestUI>());
  EXPECT_FALSE(UIManager::instance().StopUseBackBtn);
}

TEST_F(Equipment, AnOfferThatCantBePaidLeavesOnYesAndItsBuyButtonAnswersAfterTheBackKey) {
  record().Violet = 100;
  OpenScreen<ShopUI>(ShopUI::PATH_ASSET);
  // The first question is dismissed with the back key and the second is answered with yes.
  // Reaching the second at all shows that the buy button works again after the first.
  Play("tap \"banner_0\"\nuntil ready \"btn_buy\" 3\ntap \"btn_buy\"\nuntil ready \"btn_yes\" 2\nback\nwait 0.5");
  Play("tap \"btn_buy\"\nuntil ready \"btn_yes\" 2\ntap \"btn_yes\"\nwait 1");
  EXPECT_FALSE(IsOpen<ShopPackWindowUI>());
  EXPECT_TRUE(IsOpen<ShopUI>());
  EXPECT_EQ(record().Violet, 100);
}

// Whatever its own placement, the revealed partner stands at unit scale on its spot, moved only by its offset for the
// chest; its lit copy stands exactly on it, posed as its idle begins, in front at first and behind it a moment later.
TEST_F(Equipment, TheRevealedPartnerStandsOnItsSpotWithItsLitCopyInFrontUntilItsIdleBegins) {
  AddChestOfPosedPartner();
  OpenScreen<ShopChestUI>(ShopChestUI::PATH_ASSET, [this](ShopChestUI& chest) {
    chest.Setup(false, 1, {&owner, [] {}});
  });
  // The wait ends while the copy is still in front; the 0.3 seconds further down carry the test
  // past the change of order.
  Play("tap \"btn_skip\"\nwait 0.36");

  const Object& model = Find("posed");
  const Object& copy = Find("partner_copy");
  const Affine stand = Find("stand").WorldTransform();
  const Affine placed = model.WorldTransform();
  // The offset is applied in the stand's own coordinates, so the expected point goes through the
  // stand's transform.
  EXPECT_LT(Length(placed.origin - stand.Point({5, 7})), 0.01f);
  EXPECT_LT(Length(placed.x - stand.x) + Length(placed.y - stand.y), 0.001f) << "at the stand's own scale";
  const Affine copied = copy.WorldTransform();
  EXPECT_LT(Length(copied.origin - placed.origin) + Length(copied.x - placed.x), 0.001f);
  EXPECT_EQ(copy.Find("arm_near")->rotation, 40) << "in the pose that the partner's idle begins with";
  EXPECT_TRUE(copy.IsActiveInHierarchy());
  // A later sibling is drawn over an earlier one, so the higher index is the one in front.
  EXPECT_LT(model.SiblingIndex(), copy.SiblingIndex()) << "the copy shows first";
  RunSeconds(0.3);
  EXPECT_GT(model.SiblingIndex(), copy.SiblingIndex()) << "and then the partner in front of it";
}

// Skipped to the reveal before its model has come, the partner shows in its idle, not in its entrance into a battle,
// which would walk it in beside its copy; and it steps in front of the copy all the same.
TEST_F(Equipment, ARevealSkippedBeforeThePartnerHasComeShowsItInItsIdle) {
  AddChestOfPosedPartner();
  Ref<ShopChestUI> chest;
  UIManager::instance().OpenUI<ShopChestUI>(ShopChestUI::PATH_ASSET, {&owner, [this, &chest](ShopChestUI* opened) {
                                                                        chest = opened;
                                                                        opened->Setup(false, 1, {&owner, [] {}});
                                                                      }});
  // Waits until the draw has been made but no longer, so that the skip comes before the model; the
  // assertion after the tap confirms that order.
  ASSERT_TRUE(RunUntil([&] { return chest && chest->targetChestData; }, 2));
  Play("tap \"btn_skip\"");
  ASSERT_FALSE(Object::FindActive("posed")) << "the model came before the skip";
  int shownFrames = 0;
  // Looks after each single frame, since an entrance clip that played for just a frame or two
  // would be missed by one check at the end.
  for (int frame = 0; frame < 45; ++frame) {
    RunFrames(1);
    if (const Object* shown = Object::FindActive("posed")) {
      ++shownFrames;
      EXPECT_EQ(shown->GetComponent<Animator>()->CurrentName(), "anim_pt_idle") << frame;
    }
  }
  // Without this, a partner that didn't appear at all would pass the loop unchecked.
  EXPECT_GT(shownFrames, 0);
  EXPECT_GT(Find("posed").SiblingIndex(), Find("partner_copy").SiblingIndex());
}

// The rates open without a click of their own.
TEST_F(Equipment, TheChestRatesOpenSilently) {
  record().Violet = 1000;
  OpenScreen<ShopUI>(ShopUI::PATH_ASSET);
  Play("tap \"banner_0\"\nuntil ready \"btn_rates\" 3\nwait 0.5");
  // Drops what the earlier taps asked for, so that the list below holds nothing but the effects of
  // opening the rates.
  ForgetAsked();
  Play("tap \"btn_rates\"\nwait 1");
  EXPECT_TRUE(IsOpen<ChestProportionUI>());
  EXPECT_THAT(Asked("sound "), ElementsAre());
}

TEST_F(Equipment, TradingGivesEachWeaponItsOwnUidDrawsARandomItemAndTakesTheCosts) {
  record().DicItemData = {{202, 9}};
  ExchangeData weapons;
  weapons.type = ExchangeType::weapon, weapons.itemid = 1010, weapons.count = 3;
  // The cost is for the whole trade and not for each weapon: three weapons take 3 of the 9, which
  // leaves 6.
  weapons.type1 = ExchangeType::item, weapons.itemid1 = 202, weapons.count1 = 3;
  weapons.type2 = weapons.type3 = ExchangeType::none;
  std::vector<const WeaponData*> given;
  std::vector<RewardItemData> items;
  ASSERT_TRUE(TradeItemUI::CanPay(weapons));
  ASSERT_TRUE(TradeItemUI::Execute(weapons, given, items));
  EXPECT_EQ(given.size(), 3);
  ASSERT_EQ(record().ListEquipData.size(), 3);
  // The three are made within one call, so a uid taken from the clock alone could repeat.
  EXPECT_NE(record().ListEquipData[0].uid, record().ListEquipData[1].uid);
  EXPECT_NE(record().ListEquipData[1].uid, record().ListEquipData[2].uid);
  EXPECT_EQ(record().GetItemCount(202), 6);

  const ItemData* pouch = FindRow<ItemTable>(120);
  ASSERT_TRUE(pouch && pouch->category == ItemCategory::random);
  // The copy keeps item 202 as the cost and the two unused costs; raising count1 to 6 takes
  // exactly what the first trade left, so the same trade can't be paid again.
  ExchangeData random = weapons;
  random.type = ExchangeType::item, random.itemid = 120, random.count = 2, random.count1 = 6;
  ASSERT_TRUE(TradeItemUI::Execute(random, given, items));
  // The pouch is replaced by what is drawn from it, and the draw is made once for the trade: one
  // entry with a count of 2.
  ASSERT_EQ(items.size(), 1);
  EXPECT_NE(items[0].id, 120);
  EXPECT_EQ(items[0].count, 2);
  EXPECT_EQ(record().GetItemCount(items[0].id), 2);
  EXPECT_EQ(record().GetItemCount(202), 0);
  EXPECT_FALSE(TradeItemUI::CanPay(random));
}

}  // namespace
}  // namespace ilyra
