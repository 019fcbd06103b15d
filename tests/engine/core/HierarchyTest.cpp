// The scene tree: finding nodes by name and path, the order of children and
// sibling indices, and what moving a node does to that order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/engine/core/WorldFixture.h"

namespace sf::test {
namespace {

/// Root > Arena > (Spawn, Hazards > Saw, Spawn again), Root > UI; and a second root, Camera.
class Hierarchy : public WorldFixture {
 protected:
  // Members are initialised in the order they are declared, after the fixture base. A parent must
  // therefore stand above its children, and the order of these lines is also the sibling order the
  // tests expect. The two nodes called Spawn are there to show which one a search by name picks.
  Node& root = MakeNode("Root");
  Node& arena = MakeNode("Arena", &root);
  Node& spawn = MakeNode("Spawn", &arena);
  Node& hazards = MakeNode("Hazards", &arena);
  Node& saw = MakeNode("Saw", &hazards);
  Node& spawnAgain = MakeNode("Spawn", &arena);
  Node& ui = MakeNode("UI", &root);
  Node& camera = MakeNode("Camera");

  static std::vector<std::string> ChildNames(const Node& n) {
    std::vector<std::string> names;
    for (auto& c : n.Children()) names.push_back(c->Name());
    return names;
  }
};

TEST_F(Hierarchy, FindsByNameAndPath) {
  Scene& scene = world.Scenes().ActiveScene();
  struct Row {
    const char* query;
    Node* found;
    Node* expected;
  };
  // Find follows a path one level at a time and matches direct children, or roots when asked of
  // the scene. FindDeep searches the whole tree below, so Saw is found by it but not by a plain
  // Find from Root.
  const Row rows[] = {
      {"Root.Find(Arena)", root.Find("Arena"), &arena},
      {"Root.Find(Arena/Hazards/Saw)", root.Find("Arena/Hazards/Saw"), &saw},
      {"Root.Find(Arena/Spawn) takes the first", root.Find("Arena/Spawn"), &spawn},
      {"Root.Find(Saw): only direct children", root.Find("Saw"), nullptr},
      {"Root.Find(Arena/Nope)", root.Find("Arena/Nope"), nullptr},
      {"Root.Find(Nope/Saw)", root.Find("Nope/Saw"), nullptr},
      {"Root.Find(empty)", root.Find(""), nullptr},
      {"Root.FindDeep(Saw)", root.FindDeep("Saw"), &saw},
      {"Root.FindDeep(Spawn) depth first", root.FindDeep("Spawn"), &spawn},
      {"Root.FindDeep(Camera): not below it", root.FindDeep("Camera"), nullptr},
      {"Scene.Find(Root)", scene.Find("Root"), &root},
      {"Scene.Find(Camera)", scene.Find("Camera"), &camera},
      {"Scene.Find(Root/Arena/Hazards/Saw)", scene.Find("Root/Arena/Hazards/Saw"), &saw},
      {"Scene.Find(Arena): not a root", scene.Find("Arena"), nullptr},
      {"Scene.FindDeep(Saw)", scene.FindDeep("Saw"), &saw},
      {"Scene.FindDeep(Camera)", scene.FindDeep("Camera"), &camera},
      {"Scene.FindDeep(Nope)", scene.FindDeep("Nope"), nullptr},
  };
  for (const Row& row : rows) EXPECT_EQ(row.found, row.expected) << row.query;
}

TEST_F(Hierarchy, ChildrenKeepCreationOrderAndSiblingIndexMovesThem) {
  EXPECT_EQ(ChildNames(arena), (std::vector<std::string>{"Spawn", "Hazards", "Spawn"}));
  EXPECT_EQ(spawn.SiblingIndex(), 0u);
  EXPECT_EQ(hazards.SiblingIndex(), 1u);
  EXPECT_EQ(spawnAgain.SiblingIndex(), 2u);
  EXPECT_EQ(arena.GetChild(1), &hazards);
  // Arena has three children, so index 3 is just past the end and gives null.
  EXPECT_EQ(arena.GetChild(3), nullptr);

  struct Row {
    const char* name;
    Node* node;
    size_t index;
    std::vector<Node*> expected;
  };
  // The rows run on the same tree, each starting from the order the last one left. The index is
  // the place after the move: in the second row spawnAgain is taken out, leaving spawn, hazards,
  // and goes back in at 1 between them.
  const Row rows[] = {
      {"last to first", &spawnAgain, 0, {&spawnAgain, &spawn, &hazards}},
      {"first to the middle", &spawnAgain, 1, {&spawn, &spawnAgain, &hazards}},
      {"past the end clamps to the end", &spawn, 99, {&spawnAgain, &hazards, &spawn}},
      {"to where it already is", &hazards, 1, {&spawnAgain, &hazards, &spawn}},
  };
  for (const Row& row : rows) {
    row.node->SetSiblingIndex(row.index);
    // Compares nodes by pointer, because two of the children share the name Spawn.
    std::vector<Node*> order;
    for (auto& c : arena.Children()) order.push_back(c.get());
    EXPECT_EQ(order, row.expected) << row.name;
    // The index a node reports must match its real position, also for the siblings that were only
    // pushed aside.
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i]->SiblingIndex(), i) << row.name;
  }
  // Moving a node under a new parent puts it last there.
  camera.SetParent(&arena);
  EXPECT_EQ(ChildNames(arena), (std::vector<std::string>{"Spawn", "Hazards", "Spawn", "Camera"}));
  EXPECT_EQ(camera.SiblingIndex(), 3u);
  // Camera was the second root, so moving it under Arena leaves Root alone.
  EXPECT_EQ(world.Scenes().ActiveScene().RootCount(), 1u);
}

TEST_F(Hierarchy, AncestryAndRoots) {
  EXPECT_TRUE(saw.IsChildOf(root));
  EXPECT_TRUE(saw.IsChildOf(arena));
  EXPECT_FALSE(arena.IsChildOf(saw));
  // A node does not count as its own child.
  EXPECT_FALSE(saw.IsChildOf(saw));
  EXPECT_FALSE(camera.IsChildOf(root));
  EXPECT_EQ(&saw.Root(), &root);
  EXPECT_EQ(saw.GetScene(), &world.Scenes().ActiveScene());
  // A null parent makes the node a root of its scene, placed after Root and Camera, so there are
  // three roots.
  saw.SetParent(nullptr);
  EXPECT_EQ(&saw.Root(), &saw);
  EXPECT_EQ(world.Scenes().ActiveScene().RootCount(), 3u);
  EXPECT_EQ(hazards.ChildCount(), 0u);
  std::vector<std::string> all;
  for (Node* n : world.Scenes().ActiveScene().AllNodes()) all.push_back(n->Name());
  // The nodes come depth first, each parent before its children and the roots in order. Saw is
  // therefore no longer listed after Hazards but at the very end, as the last root.
  EXPECT_EQ(all,
            (std::vector<std::string>{"Root", "Arena", "Spawn", "Hazards", "Spawn", "UI", "Camera", "Saw"}));
}

}  // namespace
}  // namespace sf::test
