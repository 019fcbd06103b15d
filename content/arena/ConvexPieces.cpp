#include "content/arena/ConvexPieces.h"

#include <algorithm>
#include <cmath>

#include "content/arena/DelaunayMesher.h"

namespace sf {

namespace {

using Piece = std::vector<uint32_t>;

/// Turn at `b` on the way a -> b -> c, relative to the lengths (a sine).
float Turn(Vec2 a, Vec2 b, Vec2 c) {
  Vec2 ab = b - a, bc = c - b;
  float lengths = ab.Length() * bc.Length();
  return lengths > 0 ? Cross2(ab, bc) / lengths : 0.0f;
}

bool IsConvex(const Piece& piece, const std::vector<Vec2>& vertices) {
  for (size_t i = 0, n = piece.size(); i < n; ++i)
    if (Turn(vertices[piece[i]], vertices[piece[(i + 1) % n]], vertices[piece[(i + 2) % n]]) < -1e-5f)
      return false;
  return true;
}

bool HasRepeats(Piece piece) {
  std::sort(piece.begin(), piece.end());
  return std::adjacent_find(piece.begin(), piece.end()) != piece.end();
}

/// Joins two pieces along their shared edge (a -> b in `first`, b -> a in
/// `second`); empty when they share no edge.
Piece Join(const Piece& first, const Piece& second) {
  for (size_t i = 0, n = first.size(); i < n; ++i) {
    uint32_t a = first[i], b = first[(i + 1) % n];
    for (size_t j = 0, m = second.size(); j < m; ++j) {
      if (second[j] != b || second[(j + 1) % m] != a) continue;
      Piece joined;
      for (size_t k = 0; k < n; ++k) joined.push_back(first[(i + 1 + k) % n]);  // b ... a
      for (size_t k = 2; k < m; ++k) joined.push_back(second[(j + k) % m]);     // after a, before b
      return joined;
    }
  }
  return {};
}

Polygon WithoutCollinearPoints(const Piece& piece, const std::vector<Vec2>& vertices) {
  Polygon out;
  for (size_t i = 0, n = piece.size(); i < n; ++i) {
    Vec2 previous = vertices[piece[(i + n - 1) % n]], here = vertices[piece[i]],
         next = vertices[piece[(i + 1) % n]];
    if (std::fabs(Turn(previous, here, next)) > 1e-5f) out.push_back(here);
  }
  return out;
}

}  // namespace

std::vector<Polygon> ConvexPieces(const Polygon& polygon) {
  MeshedRegion mesh = DelaunayMesher(0).Mesh(polygon, {});
  std::vector<Piece> pieces;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    pieces.push_back({mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]});

  // Greedy merging: each piece swallows neighbours while it stays convex;
  // passes repeat until a whole pass merges nothing.
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
      for (size_t j = i + 1; j < pieces.size();) {
        Piece joined = Join(pieces[i], pieces[j]);
        if (joined.empty() || HasRepeats(joined) || !IsConvex(joined, mesh.vertices)) {
          ++j;
          continue;
        }
        pieces[i] = std::move(joined);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        j = i + 1;
      }
    }
  }
  std::vector<Polygon> out;
  for (const Piece& piece : pieces) out.push_back(WithoutCollinearPoints(piece, mesh.vertices));
  return out;
}

}  // namespace sf
