/*
 * Runs the lobby panel in quarter-second frames and checks its countdown, the joining bots, the
 * Live counter and the moment the run starts. Open sets the mode, scripts the float draws and
 * initialises the panel; the frames then consume the script, and results are read from the panel's
 * texts, the seats, the player list and the calls recorded by the host. Integer draws and
 * readyOnCall are set separately, before the frames that use them. Many cases look at the frame
 * before an event as well as the event's own, so a timer that is off by one frame fails.
 */
#include "lobby/ui_player_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content/game_data.h"
#include "core/framework/app_state.h"
#include "core/run/player_entry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "lobby/ui_player_item.h"
#include "tests/lobby/lobby_fixture.h"

namespace {

using Calls = std::vector<std::string>;
// The order is part of the expectation: the page completes the player's choices first, then the
// run starts. START alone means everyone was ready without the page being asked.
const Calls READY_AND_START{"AutoReady", "AutoGameStart"};
const Calls START{"AutoGameStart"};

class UIPlayerInfoTest : public test::LobbyTest {
protected:
    std::string CountdownText() const { return lobby->NetWorkTime->GetText(); }
    std::string CounterText() const { return lobby->TxtPlayerNums->GetText(); }
    bool CountdownShown() const { return lobby->NetWorkTime->GetSceneObject().IsActiveSelf(); }
    // Looks at the parent of the text, the object that is switched on and off for the counter as a
    // whole.
    bool CounterShown() const { return lobby->TxtPlayerNums->GetTransform().Parent()->GetSceneObject().IsActiveSelf(); }
};

TEST_F(UIPlayerInfoTest, SingleModeHidesTheCountdownAndDoesNothing) {
    Open(PlayMode::Single, {});
    EXPECT_FALSE(CountdownShown());
    lobby->InitPlayer(0, *manager->GetMyPlayer());
    EXPECT_FALSE(SeatShown(0)) << "no seat is filled in Single";
    // Ten seconds more than the countdown lasts in the other modes, so neither its end nor a bot's
    // join could be missed.
    StepSeconds(40.0f);
    EXPECT_TRUE(host->calls.empty());
    EXPECT_EQ(PlayerCount(), 1u) << "no bot joins";
}

// The text drops the fraction of what is left: after 0.25 s, 29.75 reads 29, after 1 s, 29.0 still
// reads 29, and after 1.25 s, 28.75 reads 28. The last quarter second therefore already reads 0.
TEST_F(UIPlayerInfoTest, TheCountdownReadsThirtyThenWholeSecondsTruncatedTowardZero) {
    Open(PlayMode::Cooperation, {1.0f});
    EXPECT_TRUE(CountdownShown());
    EXPECT_EQ(CountdownText(), "(30)");
    struct Case {
        float elapsed;
        const char* text;
    };
    float stepped = 0.0f;
    for (const Case& c :
         {Case{0.25f, "(29)"}, Case{1.0f, "(29)"}, Case{1.25f, "(28)"}, Case{29.0f, "(1)"}, Case{29.75f, "(0)"}}) {
        // The cases give absolute times, so just the difference is stepped.
        StepSeconds(c.elapsed - stepped);
        stepped = c.elapsed;
        EXPECT_EQ(CountdownText(), c.text) << "after " << c.elapsed << " s";
    }
}

TEST_F(UIPlayerInfoTest, ALongLastFrameShowsZeroNotANegativeCount) {
    Open(PlayMode::Cooperation, {1.0f});
    // Keeps the player unready. A start would set Countdown to 0 and hide the negative value this
    // test needs.
    host->readyOnCall = 0;
    StepSeconds(29.5f);
    // A quarter-second frame now lasts 2 s of game time, taking the countdown from 0.5 to -1.5.
    // Plain truncation would show -1.
    engine::Time::setTimeScale(8.0f);
    Step(1, QUARTER);  // two seconds of game time, past the end by one and a half
    EXPECT_LT(lobby->Countdown, -1.0f);
    EXPECT_EQ(CountdownText(), "(0)");
    EXPECT_EQ(host->calls, Calls{"AutoReady"});
}

// A drawn fraction f means a wait of 1 + 4f seconds, so 0.25 gives 2 s. The waits add up to joins
// at 2, 5 and 6 s, and the table checks the frame before each join and the join itself. The case
// at 29.75 s shows that no further bot comes once the seats are taken.
TEST_F(UIPlayerInfoTest, CooperationBotsJoinAtTheDrawnIntervalsIntoTheOtherSeatsReadyAtOnce) {
    // 2 s to the first bot, then 3, 1 and (unused) 5 s.
    Open(PlayMode::Cooperation, {0.25f, 0.5f, 0.0f, 1.0f});
    host->readyOnCall = 0;
    struct Case {
        float elapsed;
        size_t players;
    };
    float stepped = 0.0f;
    for (const Case& c : {Case{1.75f, 1}, Case{2.0f, 2}, Case{4.75f, 2}, Case{5.0f, 3}, Case{5.75f, 3}, Case{6.0f, 4},
                          Case{29.75f, 4}}) {
        StepSeconds(c.elapsed - stepped);
        stepped = c.elapsed;
        EXPECT_EQ(PlayerCount(), c.players) << "after " << c.elapsed << " s";
    }
    EXPECT_FALSE(SeatShown(0)) << "the local seat is the page's to fill";
    for (int seat = 1; seat <= 3; ++seat) {
        ASSERT_TRUE(SeatShown(seat));
        EXPECT_EQ(Seat(seat).PlayerName->GetText(), "Bot" + std::to_string(seat));
        EXPECT_TRUE(Seat(seat).IsReady());
    }
    EXPECT_TRUE(host->calls.empty()) << "the local player is not ready, and the countdown still runs";
}

// Quarter seconds are exact in binary floating point, so the timers really reach 0.0 and do not
// step over it. A test for below zero in place of zero or below would fire one frame late.
TEST_F(UIPlayerInfoTest, TimersThatRunOutToExactlyZeroStillFire) {
    // The first bot is due at exactly 2 s; the countdown ends at exactly 30 s.
    Open(PlayMode::Cooperation, {0.25f});
    StepSeconds(2.0f);
    EXPECT_EQ(PlayerCount(), 2u);
    // Brings the total to 29.75 s, one frame short of the end.
    StepSeconds(27.75f);
    EXPECT_TRUE(host->calls.empty());
    Step(1, QUARTER);
    EXPECT_EQ(lobby->Countdown, 0.0f);
    EXPECT_EQ(host->calls, READY_AND_START);
}

TEST_F(UIPlayerInfoTest, EveryoneReadyStartsTheRunOnceAndEndsTheCountdown) {
    // Three draws of 0 give the shortest wait, so the bots join at 1, 2 and 3 s.
    Open(PlayMode::Cooperation, {0.0f, 0.0f, 0.0f});
    StepSeconds(3.0f);
    ASSERT_EQ(PlayerCount(), 4u);
    StepSeconds(7.0f);
    EXPECT_TRUE(host->calls.empty());
    Port<LobbyPanelPort>::Get().SetPlayerReady();
    // The mark appears on seat 0 although the test has not filled that seat through InitPlayer.
    EXPECT_TRUE(Seat(0).IsReady());
    Step(1, QUARTER);
    EXPECT_EQ(host->calls, START);
    EXPECT_EQ(lobby->Countdown, 0.0f);
    EXPECT_TRUE(lobby->HasStartedRun());
    StepSeconds(40.0f);
    EXPECT_EQ(host->calls, START) << "nothing is called back once the run has started";
    // The start came at 10.25 s with 19.75 s left. Countdown was then set to 0, but the text keeps
    // its last value.
    EXPECT_EQ(CountdownText(), "(19)") << "the countdown stopped with the start";
}

// The player is ready at 0.5 s and the bots join at 1, 2 and 3 s, so the start falls at 3.25 s.
// Putting the join ahead of the readiness check would move it to 3 s.
TEST_F(UIPlayerInfoTest, APlayerReadyBeforeTheThirdBotStartsTheFrameAfterItJoins) {
    Open(PlayMode::Cooperation, {0.0f, 0.0f, 0.0f});
    Step(2, QUARTER);
    lobby->SetPlayerReady();
    StepSeconds(2.5f);
    ASSERT_EQ(PlayerCount(), 4u) << "the third bot joined at 3 s";
    EXPECT_TRUE(host->calls.empty()) << "its join comes after the check of its frame";
    Step(1, QUARTER);
    EXPECT_EQ(host->calls, START);
}

// No waits are scripted, yet the seats are full in time: even three of the longest, 5 s each, end
// at 15 s.
TEST_F(UIPlayerInfoTest, TheCountdownRunningOutCompletesTheChoicesThenStartsInTheSameFrame) {
    Open(PlayMode::Cooperation, {});
    StepSeconds(29.75f);
    ASSERT_EQ(PlayerCount(), 4u);
    EXPECT_TRUE(host->calls.empty());
    Step(1, QUARTER);
    // AutoReady calls back into the panel through the port before it returns, so the readiness
    // check that follows sees the player ready within the same frame.
    EXPECT_EQ(host->calls, READY_AND_START);
    EXPECT_TRUE(Seat(0).IsReady());
}

TEST_F(UIPlayerInfoTest, ThePageIsAskedAgainEachFrameUntilThePlayerIsReady) {
    Open(PlayMode::Cooperation, {});
    // The three calls fall at 30, 30.25 and 30.5 s. In Cooperation the end of the countdown does
    // not start the run by itself; the local player must be ready too.
    host->readyOnCall = 3;  // the first call only confirmed the character, the second nothing pickable
    StepSeconds(30.0f);
    EXPECT_EQ(host->calls, Calls{"AutoReady"});
    Step(1, QUARTER);
    EXPECT_EQ(host->calls, (Calls{"AutoReady", "AutoReady"}));
    Step(1, QUARTER);
    EXPECT_EQ(host->calls, (Calls{"AutoReady", "AutoReady", "AutoReady", "AutoGameStart"}));
    StepSeconds(5.0f);
    EXPECT_EQ(host->calls.size(), 4u);
}

// The first join, at 1 s, finds no character to give. The timer is drawn again all the same, and
// the second join at 2 s takes the same seat.
TEST_F(UIPlayerInfoTest, ABotThatCannotBeMadeLeavesItsSeatForTheNextJoin) {
    GameData::Instance()->AllCharacter.clear();
    Open(PlayMode::Cooperation, {0.0f, 0.0f});
    engine::LogCapture log;
    StepSeconds(1.0f);
    EXPECT_EQ(PlayerCount(), 1u);
    EXPECT_TRUE(log.Contains("no bot could take seat 1", engine::LogLevel::WARNING));
    EXPECT_FALSE(SeatShown(1));
    GameData::Instance()->AllCharacter.push_back(test::MakeCharacter(1002, {}));
    StepSeconds(1.0f);
    EXPECT_EQ(PlayerCount(), 2u) << "the join timer went on";
    EXPECT_TRUE(SeatShown(1));
    // "Bot1" shows that the failed join used up no name, since CountingNames would otherwise have
    // reached 2.
    EXPECT_EQ(Seat(1).PlayerName->GetText(), "Bot1");
}

// Before the end of the countdown a start needs the seats filled; afterwards the local player
// being ready is enough.
TEST_F(UIPlayerInfoTest, SeatsNoBotCouldTakeDoNotHoldTheRunOnceTheCountdownIsOver) {
    GameData::Instance()->AllCharacter.clear();
    Open(PlayMode::Cooperation, {});
    StepSeconds(30.0f);
    EXPECT_EQ(PlayerCount(), 1u);
    EXPECT_EQ(host->calls, READY_AND_START);
}

TEST_F(UIPlayerInfoTest, LiveShowsTheCounterInPlaceOfTheSeatsAndClimbsByDrawnStepsToTheCap) {
    // The first step is due at once (a drawn 0 s), then every quarter second.
    Open(PlayMode::Live, {0.0f, 0.5f});
    // Answers the draws after the scripted ones. In Live a wait is half the drawn fraction in
    // seconds, so 0.5 gives one step a frame.
    random->fallback = 0.5f;
    random->integers = {1, 4, 3};
    EXPECT_TRUE(CounterShown());
    EXPECT_FALSE(lobby->Seats->IsActiveSelf());
    EXPECT_EQ(CounterText(), "0/100");
    EXPECT_EQ(CountdownText(), "(30)");
    for (const char* text : {"1/100", "5/100", "8/100"}) {
        Step(1, QUARTER);
        EXPECT_EQ(CounterText(), text);
    }
    // From 8, thirty steps of 3 reach 98 and the next 4 is cut to 100. That takes 31 of the 40
    // frames stepped below; the other nine prove that the counter draws no more.
    random->integers.assign(30, 3);  // 98
    random->integers.push_back(4);   // would pass 100
    random->integers.push_back(4);   // left unused: the counter has stopped
    StepSeconds(10.0f);
    EXPECT_EQ(CounterText(), "100/100");
    EXPECT_EQ(lobby->ParticipantCount, 100);
    EXPECT_EQ(random->integers.size(), 1u);
    EXPECT_EQ(PlayerCount(), 1u) << "the counter is only a number";
    EXPECT_TRUE(host->calls.empty()) << "the player is not ready";
}

TEST_F(UIPlayerInfoTest, LiveStartsTheFrameAfterTheCounterIsFullWhenThePlayerIsReady) {
    Open(PlayMode::Live, {0.0f});
    random->integers.assign(25, 4);
    // Ready from the beginning, so the counter is the one thing holding the run back.
    lobby->SetPlayerReady();
    StepSeconds(6.25f);  // 25 steps of 4, one a frame from the first frame on
    EXPECT_EQ(CounterText(), "100/100");
    EXPECT_TRUE(host->calls.empty()) << "the check of the frame that filled it came before the step";
    Step(1, QUARTER);
    EXPECT_EQ(host->calls, START);
    // Goes past the 30 s mark to show that the countdown's end does not start the run again.
    StepSeconds(30.0f);
    EXPECT_EQ(host->calls, START);
}

// The reverse order of the test above. Some 20 s of countdown remain, so the start comes from the
// player's readiness and not from the page being asked.
TEST_F(UIPlayerInfoTest, LiveWaitsForThePlayerWhenTheCounterIsFull) {
    Open(PlayMode::Live, {0.0f});
    random->integers.assign(25, 4);
    StepSeconds(10.0f);
    EXPECT_EQ(CounterText(), "100/100");
    EXPECT_TRUE(host->calls.empty());
    lobby->SetPlayerReady();
    Step(1, QUARTER);
    EXPECT_EQ(host->calls, START);
}

// Steps fall at 0.25 s and every half second after it, up to 29.75 s, which makes 60. Unlike
// Cooperation, Live starts at the end of the countdown even with the player unready.
TEST_F(UIPlayerInfoTest, LiveStartsWhateverTheCounterShowsWhenTheCountdownRunsOut) {
    Open(PlayMode::Live, {0.0f});
    random->fallback = 1.0f;  // a step every half second
    random->integers.assign(100, 1);
    host->readyOnCall = 0;  // even when the page could not make the player ready
    StepSeconds(29.75f);
    EXPECT_TRUE(host->calls.empty());
    Step(1, QUARTER);
    EXPECT_EQ(host->calls, READY_AND_START);
    EXPECT_EQ(CounterText(), "60/100");
}

TEST_F(UIPlayerInfoTest, ASeatOutsideThePanelIsReportedAndNothingElseChanges) {
    Open(PlayMode::Cooperation, {});
    engine::LogCapture log;
    // The two slots next to the valid range of 0 to 3. The expected "no seat 4" relies on
    // SEAT_COUNT being 4.
    for (int slot : {-1, UIPlayerInfo::SEAT_COUNT})
        lobby->InitPlayer(slot, *manager->GetMyPlayer());
    EXPECT_TRUE(log.Contains("no seat 4 for participant 10000", engine::LogLevel::ERROR));
    EXPECT_TRUE(log.Contains("no seat -1", engine::LogLevel::ERROR));
    for (int seat = 0; seat < UIPlayerInfo::SEAT_COUNT; ++seat)
        EXPECT_FALSE(SeatShown(seat));
}

TEST_F(UIPlayerInfoTest, ShowHidesTheContentButThePanelStaysThePagesPort) {
    // Hiding acts on the Content child and leaves the panel's own object active, so a later
    // Show(true) can still reach it through the port.
    lobby->Show(false);
    EXPECT_FALSE(lobby->Content->IsActiveSelf());
    EXPECT_TRUE(lobby->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(&Port<LobbyPanelPort>::Get(), static_cast<LobbyPanelPort*>(lobby));
    Port<LobbyPanelPort>::Get().Show(true);
    EXPECT_TRUE(lobby->Content->IsActiveSelf());
}

}  // namespace
