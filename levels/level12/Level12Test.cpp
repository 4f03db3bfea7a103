// The skulls' coin lock: its drawn path is the level's map, edge for edge, and from the
// start no sequence of arrows leads to a state from which the holes cannot be reached.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "GameFixture.h"
#include "coin_path.h"
#include "fr/LevelCommands.h"
#include "fr/simpleLevel.h"
#include "names.h"
#include "scene12_7_puzzle_346.h"

namespace fr::level12 {
namespace {

using Lock = scene12_7_puzzle_346;
using Way = Lock::Way;
using State = std::pair<std::pair<int, int>, std::pair<int, int>>;

constexpr Way kWays[] = {Way::Right, Way::Left, Way::Up, Way::Down};

// Pairs have the ordering that std::map and std::set need, which LockPoint lacks. The first coin
// comes first, so the same two points with the coins exchanged make another state.
State key(const Lock::Coins& c) { return {{c[0].x, c[0].y}, {c[1].x, c[1].y}}; }
Lock::Coins coins(const State& s) { return {{{s.first.first, s.first.second}, {s.second.first, s.second.second}}}; }

struct CoinLock {
    test::Game game;
    Lock* lock = nullptr;
    // Each CoinLock starts a game of its own, so no test sees coins moved by another.
    CoinLock() {
        lock = &game.startLevel(12).returnScene(StoneDoor).get<Lock>("puzzle_mc");
    }
};

TEST(Level12, TheDrawnPathJoinsExactlyThePointsTheMapJoins) {
    CoinLock lock;
    // The second coin is parked far off the map, where it cannot block the first; only the first
    // coin's move is looked at.
    const LockPoint far{2000, 2000};
    struct Step {
        Way way;
        int dx, dy;
    } steps[] = {{Way::Right, 1, 0}, {Way::Left, -1, 0}, {Way::Up, 0, -1}, {Way::Down, 0, 1}};
    int joins = 0;
    // The sweep goes one unit past the map on all sides: its points span x 200 to 600 and y 100 to
    // 400, so steps off the edge and in from outside are tried too.
    for (int y = 50; y <= 450; y += coin_path::kUnit)
        for (int x = 150; x <= 650; x += coin_path::kUnit)
            for (const Step& s : steps) {
                LockPoint p{x, y};
                bool moves = lock.lock->moved({p, far}, s.way)[0] != p;
                EXPECT_EQ(moves, coin_path::joined(p, s.dx, s.dy)) << x << "," << y << " by " << s.dx << "," << s.dy;
                joins += moves;
            }
    // Without this the test would also pass if neither the art nor the map joined anything. An
    // edge counts twice, once from each end.
    EXPECT_GT(joins, 100);
    // moved only computes, so after the whole sweep the coins must still lie at their starts.
    EXPECT_EQ(lock.lock->coins(), (Lock::Coins{coin_path::kStarts[0], coin_path::kStarts[1]}));
}

// Searches forward from the start for all reachable states, then works backward from the solved
// ones; a reachable state the backward pass misses is a dead end.
TEST(Level12, EveryStateReachableFromTheStartCanStillReachTheHoles) {
    CoinLock lock;
    // Every state the arrows reach from the start, and where each arrow leads from it.
    std::map<State, std::vector<State>> next;
    std::deque<State> open{key(lock.lock->coins())};
    // Entering the start here marks it as seen, so it is not queued a second time.
    next[open.front()];
    while (!open.empty()) {
        State s = open.front();
        open.pop_front();
        for (Way way : kWays) {
            State t = key(lock.lock->moved(coins(s), way));
            next[s].push_back(t);
            // emplace leaves a known state alone and reports false, so a state is queued once,
            // even when an arrow moves nothing and t equals s.
            if (next.emplace(t, std::vector<State>{}).second) open.push_back(t);
        }
    }
    const auto& h = coin_path::kHoles;
    // Either coin may lie on either hole, so there are two solved states.
    std::set<State> solves{key({h[0], h[1]}), key({h[1], h[0]})};
    size_t goals = 0;
    // solves holds both goals whether or not the search met them; this counts the ones it did
    // meet.
    for (const State& g : solves) goals += next.count(g);
    ASSERT_GT(goals, 0u) << "the holes are reachable";
    // Grow the states that can reach a hole until nothing changes.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [s, to] : next)
            if (!solves.count(s))
                for (const State& t : to)
                    if (solves.count(t)) {
                        // A state counts at once, so later states in the same pass can build on
                        // it; the outer loop ends after a pass that adds none.
                        solves.insert(s);
                        grew = true;
                        break;
                    }
    }
    std::vector<State> stuck;
    for (const auto& [s, to] : next)
        if (!solves.count(s)) stuck.push_back(s);
    EXPECT_TRUE(stuck.empty()) << stuck.size() << " of " << next.size() << " states can no longer reach the holes";
    // Guards against a search that hardly moved and so found nothing stuck.
    EXPECT_GT(next.size(), 1000u);
    for (const auto& [s, to] : next) EXPECT_NE(s.first, s.second) << "two coins on one point";
}

// Blocking goes by where the other coin lay before the press: with coins at x 200 and 250 pushed
// right, the rear one stays although the front one leaves for 300.
TEST(Level12, CoinsStoppedByTheEdgeOrByEachOtherStayBehind) {
    CoinLock lock;
    struct Case {
        const char* what;
        Lock::Coins from;
        Way way;
        Lock::Coins to;
    } cases[] = {
        {"one coin pinned at the edge, the other moves", {{{200, 400}, {250, 300}}}, Way::Down, {{{200, 400}, {250, 350}}}},
        {"the rear coin stays, the front one moves", {{{200, 100}, {250, 100}}}, Way::Right, {{{200, 100}, {300, 100}}}},
        {"the front coin pinned, both stay", {{{550, 100}, {600, 100}}}, Way::Right, {{{550, 100}, {600, 100}}}},
        {"side by side across the arrow, both move", {{{200, 100}, {200, 150}}}, Way::Right, {{{250, 100}, {250, 150}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(lock.lock->moved(c.from, c.way), c.to) << c.what;
}

TEST(Level12, EitherCoinOnEitherHoleOpensTheLock) {
    const auto& h = coin_path::kHoles;
    // One press short of the holes: each coin one unit above its hole.
    for (bool swapped : {false, true}) {
        // A fresh game for each round, since the first round leaves its lock solved.
        CoinLock lock;
        simpleLevel& level = *runningLevel();
        // Stands in for using the knife and the lock item, which would normally bring h3 out.
        level.returnScene(StoneDoor).child("h3").visible = true;
        // With holes at (350, 200) and (450, 350) the coins begin at (350, 150) and (450, 300),
        // and both edges down are on the map.
        Lock::Coins before{{{h[0].x, h[0].y - 50}, {h[1].x, h[1].y - 50}}};
        if (swapped) std::swap(before[0], before[1]);
        for (size_t k = 0; k < 2; ++k) {
            // The clips' own positions are the lock's state: press reads them back through
            // coins().
            lock.lock->child("mc" + std::to_string(k + 1)).x = before[k].x;
            lock.lock->child("mc" + std::to_string(k + 1)).y = before[k].y;
        }
        lock.lock->press(Way::Down);
        EXPECT_EQ(level.getCurAnswerState()[OpenLock], stepState::Done) << "swapped " << swapped;
        EXPECT_TRUE(level.returnScene(StoneDoor).child("h4").visible);
        // One arrow is checked for the four that press hides together.
        EXPECT_FALSE(lock.lock->child("up_bt").visible);
    }
}

TEST(Level12, TheOpenDoorWithAnItemInHandOnlyPutsItDownAndThenLetsThePlayerOut) {
    CoinLock lock;
    simpleLevel& level = *runningLevel();
    level.showScene(StoneDoor);
    Clip& door = level.returnScene(StoneDoor);
    // Shows the exit directly, without playing through the lock and the door.
    door.child("gotoWin").visible = true;
    level.addItem(Stick);
    level.selectItem(0);
    lock.game.stage().settle();
    Point at = door.child("gotoWin").stageBounds().centre();
    lock.game.stage().pointerDown(at);
    lock.game.stage().pointerUp(at);
    // The first tap clears the selection but keeps the stick in its slot, and the level goes on.
    EXPECT_EQ(level.selectedItem.item.id, noItem.id);
    EXPECT_EQ(level.itemsContainer[0], int(Stick));
    EXPECT_TRUE(door.child("gotoWin").visible);
    EXPECT_EQ(runningLevel(), &level);
    // With empty hands the next tap goes out, quietly: level 13 begins.
    lock.game.takeSounds();
    lock.game.stage().pointerDown(at);
    lock.game.stage().pointerUp(at);
    lock.game.stage().settle();
    // Levels are counted from 0 here and in levelNumber: index 11 is level 12, and number 12 is
    // level 13.
    EXPECT_EQ(lock.game.controller().saveGame[11], levelState::Done);
    ASSERT_NE(runningLevel(), nullptr);
    EXPECT_EQ(runningLevel()->levelNumber, 12);
    EXPECT_EQ(lock.game.takeSounds(), std::vector<std::string>{"click"});
}

}  // namespace
}  // namespace fr::level12
