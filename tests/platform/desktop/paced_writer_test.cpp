// The save's writer coalesces a frame's posts, keeps its pace, and tries a failed text again.
#include "platform/desktop/paced_writer.h"

#include <atomic>

#include "engine/scene/scene_object.h"
#include "support/world_test.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A writer that records each try, and fails while told to, as a full disk would, or throws.
class PacedWriterTest : public test::WorldTest {
 protected:
  struct Try {
    std::string text;
    Clock::time_point at;
    bool ok;
  };

  void Start(Clock::duration pace) {
    writer.emplace(
        [this](std::string_view text) {
          const bool fail = failing || throwing;
          {
            const std::scoped_lock lock(mutex);
            tries.push_back({std::string(text), Clock::now(), !fail});
          }
          if (throwing) throw std::runtime_error("the disk is on fire");
          if (logging) engine::Log::Info("wrote {}", text);
          return fail ? PacedWriter::Outcome{std::make_error_code(std::errc::no_space_on_device), "full"}
                      : PacedWriter::Outcome{};
        },
        [this](const PacedWriter::Outcome& outcome) {
          ++told;
          toldWhat.push_back(outcome.what);
          toldElsewhere = toldElsewhere || std::this_thread::get_id() != mainThread;
        },
        pace);
  }
  std::vector<Try> Tries() {
    const std::scoped_lock lock(mutex);
    return tries;
  }
  std::vector<std::string> Landed() {
    std::vector<std::string> texts;
    for (const Try& one : Tries()) {
      if (one.ok) texts.push_back(one.text);
    }
    return texts;
  }
  // Generous: a loaded machine may be slow, but a writer that never writes fails.
  [[nodiscard]] static bool Await(const std::function<bool()>& done) {
    for (const auto end = Clock::now() + 20s; !done(); std::this_thread::sleep_for(1ms)) {
      if (Clock::now() > end) return false;
    }
    return true;
  }
  [[nodiscard]] bool AwaitTries(std::size_t count) {
    return Await([&] { return Tries().size() >= count; });
  }

  std::mutex mutex;
  std::vector<Try> tries;
  std::atomic<bool> failing = false, throwing = false, logging = false;
  int told = 0;
  std::vector<std::string> toldWhat;
  bool toldElsewhere = false;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::optional<PacedWriter> writer;
};

TEST_F(PacedWriterTest, EverythingOneFramePostsLandsAsOneWrite) {
  Start(50ms);
  // Goods, and later in the same frame the receipt that pays for them: a write between the two would grant the goods
  // again at the next start.
  writer->Post("goods");
  std::this_thread::sleep_for(200ms);
  EXPECT_TRUE(Tries().empty()) << "a text waits for the next frame";
  writer->Post("goods and receipt");
  RunFrames();
  ASSERT_TRUE(AwaitTries(1));
  RunFrames(3);
  EXPECT_FALSE(writer->Finish());
  EXPECT_EQ(Landed(), std::vector<std::string>{"goods and receipt"});

  // Finish hands over what this frame posted, in one write too.
  writer->Post("chest");
  writer->Post("chest and key");
  EXPECT_FALSE(writer->Finish());
  EXPECT_EQ(Landed().back(), "chest and key");
  EXPECT_EQ(Tries().size(), 2u);
}

// Saves in its late update, as the game's save does.
struct LateSaver : engine::Component {
  PacedWriter& writer;
  explicit LateSaver(PacedWriter& to) : writer(to) {}
  void LateUpdate() override { writer.Post("late"); }
};

TEST_F(PacedWriterTest, AFramesSaveGoesOnceItsLateUpdatesAreOverThoughNoFrameFollows) {
  Start(50ms);
  engine::CreateObject("saver").Add<LateSaver>(*writer);
  RunFrames();
  // As a scripted game that waits for its next command: no frame starts, yet the save must land.
  EXPECT_TRUE(AwaitTries(1));
}

TEST_F(PacedWriterTest, WritesTheFirstAtOnceTheNewestWithinThePaceAndWhatWaitsBeforeItGoes) {
  constexpr std::chrono::milliseconds kPace = 1s;
  Start(kPace);
  const auto posted = Clock::now();
  writer->Post("1");
  RunFrames();
  ASSERT_TRUE(AwaitTries(1));
  for (int text = 2; text <= 50; ++text) writer->Post(std::to_string(text));
  RunFrames();
  // Nothing calls the writer meanwhile, as when a scripted game waits for its next command.
  ASSERT_TRUE(AwaitTries(2));
  auto writes = Tries();
  EXPECT_EQ(writes[1].text, "50");
  EXPECT_LT(writes[0].at - posted, kPace / 2) << "the first goes at once";
  EXPECT_GE(writes[1].at - writes[0].at, kPace);
  EXPECT_LT(writes[1].at - posted, kPace * 3 / 2);

  // After a quiet pace the next text goes at once, and Finish hurries one that would wait.
  std::this_thread::sleep_for(kPace);
  writer->Post("51");
  RunFrames();
  ASSERT_TRUE(AwaitTries(3));
  writer->Post("52");
  const auto finishing = Clock::now();
  EXPECT_FALSE(writer->Finish());
  writes = Tries();
  ASSERT_EQ(writes.size(), 4u);
  EXPECT_EQ(writes.back().text, "52");
  EXPECT_LT(writes.back().at - finishing, kPace / 2);
  EXPECT_EQ(told, 4);
  EXPECT_FALSE(toldElsewhere) << "told only on the main thread";

  writer->Post("53");
  writer.reset();
  EXPECT_EQ(Tries().back().text, "53");
}

TEST_F(PacedWriterTest, AFailedTextIsTriedAgainEachPaceUntilANewerOneComesButQuitEndsOnAFullDisk) {
  Start(20ms);
  failing = true;
  writer->Post("1");
  EXPECT_TRUE(writer->Finish());
  EXPECT_EQ(Tries().size(), 1u) << "Finish tries once";
  // Freeing the disk is enough: nothing new is posted.
  ASSERT_TRUE(AwaitTries(4));
  EXPECT_TRUE(writer->Finish());
  failing = false;
  ASSERT_TRUE(Await([&] { return !Landed().empty(); }));
  EXPECT_EQ(Landed(), std::vector<std::string>{"1"});
  RunFrames();
  EXPECT_FALSE(writer->Finish());

  // A newer text takes the failed one's place.
  failing = true;
  writer->Post("2");
  EXPECT_TRUE(writer->Finish());
  writer->Post("3");
  EXPECT_TRUE(writer->Finish());
  failing = false;
  ASSERT_TRUE(Await([&] { return Landed().size() == 2; }));
  EXPECT_EQ(Landed(), (std::vector<std::string>{"1", "3"}));

  // The last try on the way out is a single one.
  failing = true;
  writer->Post("4");
  const std::size_t before = Tries().size();
  writer.reset();
  EXPECT_EQ(Tries().size(), before + 1);
}

TEST_F(PacedWriterTest, AnAwaitedTextSkipsThePaceAndIsAnsweredOnTheSameFrameHoweverFastTheDisk) {
  // Longer than any test: a text that waited for the pace would never be written.
  Start(std::chrono::hours(1));
  std::vector<std::error_code> answers;
  bool answeredElsewhere = false;
  const auto await = [&](std::error_code error) {
    answers.push_back(error);
    answeredElsewhere = answeredElsewhere || std::this_thread::get_id() != mainThread;
  };
  writer->Post("before");
  RunFrames();
  ASSERT_TRUE(AwaitTries(1));

  // A purchase's record, and in the same frame more: the answer goes with the newer text that holds the record.
  writer->Post("record", await);
  writer->Post("record and more");
  RunFrames();
  ASSERT_TRUE(AwaitTries(2));
  EXPECT_EQ(Tries()[1].text, "record and more");
  RunFrames(PacedWriter::kAnswerFrames - 2);
  EXPECT_TRUE(answers.empty()) << "never sooner, though the write is done";
  RunFrames();
  EXPECT_EQ(answers, std::vector<std::error_code>{std::error_code()});

  // A slow write holds up the frame that answers.
  failing = true;
  writer->Post("another record", await);
  {
    const std::scoped_lock stall(mutex);
    RunFrames(PacedWriter::kAnswerFrames - 1);
    EXPECT_EQ(answers.size(), 1u);
  }
  RunFrames();
  EXPECT_EQ(answers.size(), 2u) << "the frame waited for the write";
  RunFrames(3);
  EXPECT_EQ(answers, (std::vector<std::error_code>{{}, std::make_error_code(std::errc::no_space_on_device)}))
      << "a refused write is answered too, and each once";
  EXPECT_FALSE(answeredElsewhere);
}

TEST_F(PacedWriterTest, AWriteThatThrowsFailsAsAFullDiskWouldAndIsTriedAgain) {
  Start(20ms);
  throwing = true;
  writer->Post("1");
  EXPECT_TRUE(writer->Finish());
  ASSERT_EQ(toldWhat.size(), 1u);
  EXPECT_NE(toldWhat[0].find("the disk is on fire"), std::string::npos) << toldWhat[0];
  throwing = false;
  ASSERT_TRUE(Await([&] { return !Landed().empty(); }));
  EXPECT_FALSE(writer->Finish());
  EXPECT_EQ(Landed(), std::vector<std::string>{"1"});
  EXPECT_FALSE(toldElsewhere);
}

// The log belongs to the main thread: a line from the writer's is a fault, raised there and naming the line.
TEST_F(PacedWriterTest, ALogLineFromTheWritersThreadIsAFault) {
  Start(20ms);
  logging = true;
  writer->Post("quiet");
  EXPECT_FALSE(writer->Finish());
  EXPECT_FALSE(Logged("wrote quiet")) << "the line never reaches a sink from that thread";
  RunFrames();
  EXPECT_TRUE(Logged("A thread other than the main one logged: wrote quiet"));
  expectedFaults = 1;
}

}  // namespace
}  // namespace platform
