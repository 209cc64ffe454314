#include "Engine/Core/PreparedContent.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::PreparedContent;

class PreparedContentTest : public ::testing::Test {
protected:
    engine::World world{engine::WorldConfig{.dataDirectory = ::testing::TempDir() + "/prepared_content"}};
    PreparedContent& prepared = world.Service<PreparedContent>();
    std::vector<std::string> made;  // names in the order their makers ran

    PreparedContent::Maker<std::string> Maker(const std::string& name) {
        return [this, name] {
            made.push_back(name);
            return std::make_shared<const std::string>(name);
        };
    }
};

TEST_F(PreparedContentTest, ContentIsMadeOnceAndShared) {
    const auto first = prepared.Get<std::string>("a", Maker("a"));
    const auto second = prepared.Get<std::string>("a", Maker("a"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(made, std::vector<std::string>{"a"});
    EXPECT_TRUE(prepared.Has("a"));
    // Another type under the same name is made for the caller, never handed the wrong type.
    const auto number = prepared.Get<int>("a", [] { return std::make_shared<const int>(3); });
    EXPECT_EQ(*number, 3);
}

TEST_F(PreparedContentTest, QueuedContentIsMadeInOrderAPieceAtLeastEachCall) {
    for (const char* name : {"a", "b", "c"}) prepared.Queue<std::string>(name, Maker(name));
    prepared.Queue<std::string>("a", Maker("a"));  // queued already
    EXPECT_EQ(prepared.Queued(), 3u);
    EXPECT_TRUE(made.empty());

    EXPECT_FALSE(prepared.Prepare(std::chrono::microseconds(0)));
    EXPECT_EQ(made, std::vector<std::string>{"a"});
    // Asked for before its turn: made then, and not again when its turn comes.
    const auto c = prepared.Get<std::string>("c", Maker("c"));
    EXPECT_TRUE(prepared.Prepare(std::chrono::seconds(10)));
    EXPECT_EQ(made, (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(prepared.Get<std::string>("c", Maker("c")), c);
    EXPECT_EQ(*prepared.Get<std::string>("b", Maker("b")), "b");
    EXPECT_EQ(made.size(), 3u);

    // Made content is not queued again; an empty queue is done at once.
    prepared.Queue<std::string>("b", Maker("b"));
    EXPECT_EQ(prepared.Queued(), 0u);
    EXPECT_TRUE(prepared.Prepare(std::chrono::microseconds(0)));
}

}  // namespace
