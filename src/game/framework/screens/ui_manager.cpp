/*
 * Keeps the stack of open screens, with the newest at the back. Opening loads a screen, lifts it
 * over the others, adds it to the stack and plays its effect; closing takes it off the stack first
 * and then plays the effect that destroys it. After either, the blocker is set again from the
 * screens that remain. The back key acts on the newest screen.
 */
#include "game/framework/screens/ui_manager.h"

#include <algorithm>

#include "engine/render/image.h"
#include "engine/scene/declare.h"
#include "engine/ui/input.h"
#include "game/framework/framework_hooks.h"
#include "game/framework/screens/transfer_effects.h"

namespace ilyra {
namespace {

Object& AddFullScreenChild(Object& parent, std::string name) {
  Object& child = Object::Create(std::move(name), &parent);
  child.size = kCanvasSize;
  return child;
}

// What a screen draws over itself, such as a list that unfolds, goes up with it, but stays under the loading screens.
void Lift(Object& object, int rise) {
  for (Object* child : object.Children()) {
    if (child->order) child->order = std::min(*child->order + rise, UIManager::kLoadingScreenOrder - 1);
    Lift(*child, rise);
  }
}

}  // namespace

ILYRA_DECLARE(UIManager) {
  OPTIONAL_FIELD(goBlocker);
  OPTIONAL_FIELD(UIParent);
}

void UIManager::OnCreated() {
  object().order = kScreenOrder;
  // Content may supply the blocker and the parent for screens; whichever is missing is made here.
  if (!goBlocker) {
    goBlocker = &AddFullScreenChild(object(), "blocker");
    goBlocker->AddComponent<Image>().raycastTarget = true;
  }
  if (!UIParent) UIParent = &AddFullScreenChild(object(), "screens");
  EnableBlocker(false);
  events.Add(EventID::UIManagerEnableBlocker, this, &UIManager::EnableBlocker);
}

void UIManager::Open(std::string_view path, TransferEffect effect, bool isEnableBlocker,
                     std::function<void(Object*)> onOpened) {
  const auto show = [=, this, name = std::string(path)](IlyraUIBase* screen) {
    if (screen) {
      screen->transferEffect = effect;
      screen->isEnableBlocker = isEnableBlocker;
      // Comes before the screen joins the list, so that it is compared with the other screens
      // only.
      PlaceOnTop(screen->object());
      m_uiDataList.emplace_back(screen);
      screen->object().SetParent(UIParent);
      PlayOpeningEffect(screen->object(), effect);
    } else {
      Log::Error("OpenUI<T>: load error, path={}", name);
    }
    UpdateBlockerState();
    onOpened(screen ? &screen->object() : nullptr);
  };
  // The loader never answers an empty path.
  if (path.empty()) return show(nullptr);
  // Stops taps while the screen loads. `show` ends with `UpdateBlockerState`, which also lifts the
  // block when loading fails.
  EnableBlocker(true);
  ResourceManager::instance().LoadObject<IlyraUIBase>(path, {this, show});
}

// Raises a screen to the highest order among the open ones, leaving loading screens out, and its
// children by the same amount. With an own order of 20 and a highest of 35, the screen goes to 35
// and a child at 22 to 37, as long as that is below the loading screens. A screen is never
// lowered.
void UIManager::PlaceOnTop(Object& screen) const {
  const int own = screen.order.value_or(kScreenOrder);
  if (own >= kLoadingScreenOrder) return;
  int top = own;
  for (const IlyraUIBase* open : m_uiDataList) {
    const int order = open ? open->object().order.value_or(kScreenOrder) : kScreenOrder;
    if (order < kLoadingScreenOrder) top = std::max(top, order);
  }
  if (top == own) return;
  Lift(screen, top - own);
  screen.order = top;
}

void UIManager::CloseUI(Object* ui, Callback<> onComplete, TransferEffect effect) {
  if (ui) {
    IlyraUIBase* screen = ui->GetComponent<IlyraUIBase>();
    // The erase doubles as the test for being open: closing a screen a second time starts no
    // effect and dismisses nothing.
    const bool wasOpen = screen && std::erase(m_uiDataList, screen) > 0;
    if (wasOpen) PlayClosingEffect(*ui, effect);
    UpdateBlockerState();
    // Comes after the stack and blocker are up to date, so a handler that opens or closes screens
    // finds them without this one.
    if (wasOpen && !screen->isAnswered) screen->OnDismissed();
  }
  // Runs at once, even for a null or already closed screen, and doesn't wait for the closing
  // effect.
  onComplete();
}

void UIManager::CloseUI(int uiIndex, Callback<> onComplete, TransferEffect effect) {
  CloseUI(&m_uiDataList.at(uiIndex)->object(), std::move(onComplete), effect);
}

void UIManager::CloseCurrentUI(Callback<> onComplete, TransferEffect effect) {
  CloseUI(m_uiDataList.empty() ? nullptr : &m_uiDataList.back()->object(), std::move(onComplete), effect);
}

void UIManager::UpdateBlockerState() {
  // A screen that was destroyed without being closed must not hold the blocker or the back key.
  std::erase(m_uiDataList, nullptr);
  // Any open screen that asks for the blocker keeps it on, not just the newest.
  EnableBlocker(std::ranges::any_of(m_uiDataList, [](const IlyraUIBase* screen) { return screen->isEnableBlocker; }));
}

void UIManager::Update() {
  // Destroyed screens are removed before the key is handled, because `OnBackKey` uses the last
  // entry without checking it.
  if (std::ranges::count(m_uiDataList, nullptr, &Ref<IlyraUIBase>::get) > 0) UpdateBlockerState();
  const FrameworkHooks& hooks = FrameworkHooks::instance();
  if (Input::WasBackPressed() && !StopUseBackBtn && !hooks.isDoingTutorial() && !hooks.isDialogPlaying()) OnBackKey();
}

// With no screen open the key is passed on as an event. A newest screen that refuses it uses it
// up, so nothing beneath closes instead.
void UIManager::OnBackKey() {
  if (m_uiDataList.empty()) return SendEvent(EventID::MenuUiClickEscape);
  if (m_uiDataList.back()->CanReturnBtnClose) return CloseCurrentUI({}, TransferEffect::FADE);
  Log::Warning("{} can't be closed with the back key", m_uiDataList.back()->object().name);
}

}  // namespace ilyra
