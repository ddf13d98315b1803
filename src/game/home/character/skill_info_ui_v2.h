#pragma once

#include <array>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/data/tables/skill_table.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// One rune of a skill: a button with its element's face, a lock while the heroine's level is short, and a badge until
// it is first chosen.
class SkillInfoUIRuneButton : public Component {
  ILYRA_COMPONENT(SkillInfoUIRuneButton, Component);

 public:
  using Callback = ilyra::Callback<int /*btnIndex*/, int /*id*/>;

  void Setup(PictureRef normal, PictureRef selected);
  void Setup(int index, int runeId, Callback callback, PictureRef normal, PictureRef selected);
  void SetLock(bool lock);
  void SetSelect(bool select);
  void SetTip(bool show) { imageTip->SetActive(show); }

 private:
  void OnClickBtn();

  Ref<Button> button;
  Ref<Object> imageLock;
  Ref<Object> imageTip;
  Ref<Image> face;
  PictureRef spriteButtonNormal;
  PictureRef spriteButtonSelect;
  int btnIndex = 0;
  int id = 0;
  Callback btnCallback;
};

// One of the heroine's four skills with its runes. Choosing a rune equips that form of the skill; choosing it again
// goes back to the plain one.
class SkillInfoItemUI : public Component {
  ILYRA_COMPONENT(SkillInfoItemUI, Component);

 public:
  void Setup(int skillIndex);
  void SetupSkillInfo(int id);
  void OnClickRuneBtn(int btnIndex, int id);

 private:
  // A learned skill: its rune buttons, with the one it wears selected.
  void ShowLearned(const SkillData& equipped, const SkillTable::Rows& rows, int level);
  // One still to learn: everything shows the level that unlocks it.
  void ShowUnlearned(const SkillData* base, const SkillTable::Rows& rows, int level);

  Ref<Image> imageRuneGroup;
  Ref<Image> imageRune;
  Ref<Text> textLocked;
  Ref<Object> itemDesGroup;
  Ref<Text> textSkillName;
  Ref<Text> textSkillDes;
  Ref<Text> textRuneDes;
  Ref<Image> imageSkillIcon;
  std::array<Ref<SkillInfoUIRuneButton>, 4> listBtnRune;
  std::array<Ref<Text>, 4> listTextRuneName;
  std::array<PictureRef, 5> spriteRuneImageMini;
  std::array<PictureRef, 5> spriteRuneImageNormal;
  std::array<PictureRef, 5> spriteRuneImageSelected;

  int currentBtnIndex = -1;
  int currentSkillID = 0;
  int currentNoRuneID = 0;
};

// The heroine's skills and their runes.
class SkillInfoUIv2 : public IlyraUIBase {
  ILYRA_COMPONENT(SkillInfoUIv2, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_skill_info_v2";

  void Setup();
  void OnClickCloseBtn() override;

 private:
  Routine StartSetup();

  std::array<Ref<SkillInfoItemUI>, 4> listSkillInfoItemUI;
};

// A skill's icon with the frame of its rune. Nothing sets it up at present.
class SkillIconUI : public Component {
  ILYRA_COMPONENT(SkillIconUI, Component);

 public:
  void Setup(RuneType type, bool enableButton);
  void OnHighlight();

 private:
  Ref<Object> highlight;
  Ref<Image> runeFrame;
  Ref<Object> runeHighlight;
  Ref<Button> button;
  std::array<PictureRef, 5> spriteRuneImage;
  bool hasRune = false;
};

}  // namespace ilyra
