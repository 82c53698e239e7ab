// The landlord's move in connect four: its rule tries every column for
// both sides before it falls back on a random open column.
#include <benchmark/benchmark.h>

#include "core/Rng.hpp"
#include "minigames/Connect4Game.hpp"

namespace {

using B = zt::Connect4Board;

// Pairs of rows alternating by column: no four anywhere, `open` columns
// left with room at the top.
B crowded(int open) {
  B b;
  for (int c = 0; c < B::COLS; ++c)
    for (int r = 0; r < B::ROWS; ++r) b.cells[c][r] = (r / 2 + c) % 2 ? B::AI : B::HUMAN;
  for (int c = 0; c < open; ++c) b.cells[c][B::ROWS - 1] = B::EMPTY;
  return b;
}

void pick(benchmark::State& state, B board) {
  zt::Rng rng(5);
  for (auto _ : state) benchmark::DoNotOptimize(board.ai_pick(rng));
}

}  // namespace

// Nothing to win or block: all fourteen tries, then the random column.
static void BM_Connect4PickOpenBoard(benchmark::State& state) { pick(state, B{}); }
BENCHMARK(BM_Connect4PickOpenBoard);

// The landlord's rule on a crowded board (the longest scans for four).
static void BM_Connect4PickCrowdedBoard(benchmark::State& state) { pick(state, crowded(3)); }
BENCHMARK(BM_Connect4PickCrowdedBoard);

// The player threatens the rightmost column: a block after thirteen tries.
static void BM_Connect4PickBlock(benchmark::State& state) {
  B b;
  for (int c : {3, 4, 5}) b.cells[c][0] = B::HUMAN;
  for (int c : {0, 2}) b.cells[c][0] = B::AI;
  pick(state, b);
}
BENCHMARK(BM_Connect4PickBlock);
