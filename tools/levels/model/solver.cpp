/*
 * Finds a win by beam search: each round tries every choice from the positions kept last, and at
 * most 120 of the best new ones go on. Kept nodes stay in one vector with their parent's index, so
 * a win's moves can be read back from its end. Wins are noted while expanding and go no further;
 * the search ends when a round adds no node. Solve replays the opening first, then puts it in
 * front of the moves found.
 */
#include "levels/model/solver.h"

#include <algorithm>
#include <unordered_set>

namespace tavik::levels {
namespace {

constexpr std::size_t kBeamWidth = 120;
constexpr int kLongestCombo = 14;

// What progress is worth beside points when positions are ranked.
constexpr int kNeededCardWorth = 350;
constexpr int kComboStepWorth = 800;

struct Node {
  Game game;
  int parent = -1;
  Move move;
};

// Counts the needed cards that have left the table: two of them and a best combo of 3 add 2 * 350
// + 3 * 800 = 3100 to the score.
int Promise(const Game& game) {
  return game.FinalScore() + kNeededCardWorth * Count(game.board().needed & ~game.table()) +
         kComboStepWorth * game.bestCombo();
}

std::vector<Move> Choices(const Game& game) {
  std::vector<Move> moves;
  if (game.combo() < kLongestCombo) {
    for (int card : Each(game.Playable())) moves.push_back({Move::Table, card});
  }
  for (Move::Type type : {Move::Draw, Move::Boss, Move::Save}) {
    if (game.Allows({type})) moves.push_back({type});
  }
  return moves;
}

class Search {
 public:
  explicit Search(const Game& start) : nodes_{{start}} {}

  std::optional<Solution> Run() {
    for (std::size_t next = 0; next < nodes_.size();) {
      std::vector<Node> children;
      // Children wait in their own vector, so `nodes_` neither grows nor moves while it is being
      // expanded.
      for (; next < nodes_.size(); ++next) Expand(next, children);
      KeepBest(children);
    }
    return best_;
  }

 private:
  void Expand(int parent, std::vector<Node>& children) {
    for (Move move : Choices(nodes_[parent].game)) {
      Node child{nodes_[parent].game, parent, move};
      child.game.Play(move);
      const Verdict verdict = child.game.Judge();
      if (verdict == Verdict::Playing) children.push_back(child);
      if (verdict == Verdict::Won) NoteWin(child);
    }
  }

  void NoteWin(const Node& win) {
    const bool endsOnLeaf = win.game.handCount() > nodes_[win.parent].game.handCount();
    if (endsOnLeaf || (best_ && best_->score >= win.game.FinalScore())) return;
    best_ = Solution{.score = win.game.FinalScore()};
    // Stops at the start position, whose parent is -1 and whose `move` was never played.
    for (const Node* node = &win; node->parent >= 0; node = &nodes_[node->parent]) {
      best_->moves.push_back(node->move);
    }
    std::ranges::reverse(best_->moves);
  }

  void KeepBest(const std::vector<Node>& children) {
    std::vector<std::pair<int, int>> ranking;
    ranking.reserve(children.size());
    // Negated so that an ascending sort puts the best first; equal ranks fall back to the index,
    // which keeps the order repeatable.
    for (int i = 0; i < std::ssize(children); ++i) ranking.emplace_back(-Promise(children[i].game), i);
    std::ranges::sort(ranking);

    const std::size_t limit = nodes_.size() + kBeamWidth;
    for (const auto& [rank, i] : ranking) {
      if (nodes_.size() == limit) break;
      // A position seen in this or an earlier round is skipped without using up a place in the
      // beam.
      if (seen_.insert(children[i].game.Fingerprint()).second) nodes_.push_back(children[i]);
    }
  }

  std::vector<Node> nodes_;
  std::unordered_set<std::uint64_t> seen_;
  std::optional<Solution> best_;
};

}  // namespace

std::optional<Solution> Solve(const Board& board, const Deal& deal, const std::vector<Move>& opening) {
  Game game(board, deal);
  for (Move move : opening) {
    if (!game.Allows(move)) return std::nullopt;
    game.Play(move);
  }
  std::optional<Solution> solution = Search(game).Run();
  if (solution) solution->moves.insert(solution->moves.begin(), opening.begin(), opening.end());
  return solution;
}

}  // namespace tavik::levels
