// Draws the platform's sheets with the game's own widgets.
#include "game/screens/sheets/sheet_host.h"

#include <deque>

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/input.h"
#include "game/core/execution_order.h"
#include "game/screens/sheets/sheet.h"
#include "game/ui/canvas_layers.h"
#include "game/ui/kit/frames.h"
#include "platform/services.h"

namespace game {
namespace {

using platform::SheetRequest;
using Layout = void (*)(Sheet&);

// Shows the requested sheets one at a time on a canvas that survives scene loads. CanvasSheets
// takes the platform's calls and creates that canvas, with its SheetHost, when first needed. The
// host queues the requests, builds the foremost with the layout found under its name, and checks
// each frame whether the open sheet has finished closing; only then does it destroy it and make
// room for the next. The banner is a child of the same canvas, apart from the queue.
Layout LayoutOf(std::string_view name) {
  namespace sheet = platform::sheet;
  static const std::map<std::string_view, Layout> layouts{
      {sheet::kConsent, BuildConsentSheet},
      {sheet::kPurchase, BuildPurchaseSheet},
      {sheet::kInterstitialAd, BuildInterstitialAdSheet},
      {sheet::kRewardedAd, BuildRewardedAdSheet},
      {sheet::kAdDebugger, BuildAdDebuggerSheet},
      {sheet::kLeaderboard, BuildLeaderboardSheet},
      {sheet::kShare, BuildShareSheet},
  };
  // Throws for a name without an entry, so a new kind of sheet must be added to the map.
  return layouts.at(name);
}

class SheetHost : public Component {
 public:
  void Show(SheetRequest request) {
    waiting_.push_back(std::move(request));
    OpenNext();
  }

  // Empty while a sheet slides in or out. The object bears the request's name, given to it in
  // OpenNext.
  std::string FullyShown() const { return open_ && open_->IsFullyShown() ? open_->Owner().name : std::string(); }

  void SetBannerShown(bool shown) {
    // Repeated calls change nothing, so there is at most one banner.
    if (shown == static_cast<bool>(banner_)) return;
    if (!shown) return std::exchange(banner_, nullptr)->Destroy();
    banner_ = Instantiate({"Banner", BuildAdBanner}, Owner());
    // First among its siblings, so that sheets are drawn over it.
    banner_->SetSiblingIndex(0);
  }

  void Update() override {
    if (!open_) return OpenNext();
    if (Input::KeyDown(Key::Back)) {
      // Consumed even when the sheet is still moving or has no answer for it, or the screen behind
      // would react to the key.
      Input::ConsumeKey(Key::Back);
      if (open_->IsFullyShown() && !open_->backAnswer.empty()) open_->Answer(open_->backAnswer);
    }
    // The next sheet opens in the following Update, which finds open_ empty.
    if (open_->HasClosed()) Close();
  }

  // Consuming the back key only helps against components that update after this one.
  int ExecutionOrder() const override { return execution_order::kSheets; }

 private:
  void Close() { std::exchange(open_, nullptr)->Owner().Destroy(); }

  void OpenNext() {
    if (open_ || waiting_.empty()) return;
    const SheetRequest request = std::move(waiting_.front());
    waiting_.pop_front();
    // May refer to the local request, as it is run while Instantiate builds the object; the Sheet
    // gets its own copy.
    const auto build = [&request](SceneObject& object) {
      kit::AddFrame(object);
      LayoutOf(request.name)(object.Add<Sheet>(request));
    };
    SceneObject& object = Instantiate({std::string(request.name), build}, Owner());
    object.Get<Animator>()->Play(ui_state::kOn);
    open_ = object.Get<Sheet>();
  }

  std::deque<SheetRequest> waiting_;
  Ref<Sheet> open_;
  Ref<SceneObject> banner_;
};

class CanvasSheets : public platform::Sheets {
  void Show(SheetRequest request) override { Host().Show(std::move(request)); }
  std::string FullyShown() const override { return host_ ? host_->FullyShown() : std::string(); }
  void SetBannerShown(bool shown) override {
    // Hiding a banner before there is a host would create the canvas for nothing.
    if (shown || host_) Host().SetBannerShown(shown);
  }

  SheetHost& Host() {
    if (host_) return *host_;
    SceneObject& root = CreateObject("Sheets");
    root.KeepAcrossLoads();
    root.Add<Canvas>().sortOrder = canvas_layer::kSheets;
    host_ = root.Add<SheetHost>();
    return *host_;
  }

  Ref<SheetHost> host_;
};

}  // namespace

void ProvideSheets() { platform::Provide<platform::Sheets, CanvasSheets>(); }

}  // namespace game
