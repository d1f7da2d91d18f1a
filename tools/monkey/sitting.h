// One sitting of random play, from a launch on the profile to the last action, a quit or a problem.
#pragma once

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "monkey/goods.h"
#include "monkey/invariants.h"
#include "monkey/progress.h"
#include "monkey/whims.h"
#include "playtest/player.h"
#include "playtest/view.h"

namespace monkey {

// How the problem of a start that differs from the save on disk begins.
inline constexpr std::string_view kStartDiffers = "the game did not start with what its save held";
// How a start that held the save was, when it was checked.
inline constexpr std::string_view kStartAsSaved = "as saved", kStartWithPurchase = "with a purchase delivered";

// Hears a sitting as it goes.
class Journal {
 public:
  virtual ~Journal() = default;
  // Before the command is carried out.
  virtual void Command(const std::string& line) = 0;
  // After each action.
  virtual void Looked(const playtest::View&) {}
  // On the first frame after loading, on every frame that changes it, and as each write goes, so that nothing reaches
  // the disk unheard.
  virtual void Changed(const Progress&) {}
  // How the start held the save on disk: kStartAsSaved or kStartWithPurchase.
  virtual void Started(std::string_view) {}
};

// Launches the game. With `checkSave` the game must start with what its save on disk held.
class Sitting {
 public:
  Sitting(playtest::PlayerOptions options, bool checkSave, Journal& journal);

  // Plays more to progress than chance would.
  bool eager = false;
  Seeking seeking = Seeking::Nothing;
  // Whether a moment that takes something without what it owes for it is a problem here; a killed child's parent
  // judges it instead, with the save that the kill left.
  bool checkPayments = true;
  // Set by a signal handler: once it is set, the game quits at the end of the frame, as its window does.
  const volatile std::sig_atomic_t* closeRequest = nullptr;
  // If set, the game raises SIGTERM that many frames after it shows a purchase paid for and not yet delivered.
  std::optional<int> closeAfterPurchase;

  // Plays until `actions` reaches `lastAction` or the game quits; counts them in `actions`. Says what went wrong, if
  // anything did, such as a quit whose save failed. It does not quit: the caller decides how the sitting ends.
  std::optional<std::string> Play(int& actions, int lastAction, engine::Generator& random);
  playtest::Player& Player() { return player_; }
  // Whether it closed itself at a purchase.
  bool ClosedInFlight() const { return closeAfterPurchase && *closeAfterPurchase < 0; }

 private:
  void AfterFrame();
  void CheckStart(const Progress& now);
  void CheckDelivery(const Progress& before, const Progress& now);
  void Note(Progress now);

  Journal& journal_;
  Invariants invariants_;
  std::optional<Progress> saved_;
  std::optional<Progress> last_;
  bool started_ = false;
  // The goods of each product, and the purchases that the save recorded and the game has yet to deliver.
  GoodsTable goods_;
  std::vector<std::string> awaiting_;
  int framesAwaiting_ = 0;
  std::optional<std::string> problem_;
  // Last, since its frames call back into the members above.
  playtest::Player player_;
};

}  // namespace monkey
