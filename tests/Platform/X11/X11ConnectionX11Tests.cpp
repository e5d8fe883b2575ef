#include "Platform/X11/KeyboardLayout.h"
#include "Platform/X11/X11Connection.h"

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <array>

namespace {

// Names interned together answer what each interned alone answers; a name the server has never
// seen gets a new atom, the same one both ways.
TEST(X11Connection, AtomsInternedTogetherAreTheAtomsInternedAlone)
{
    xcb_connection_t* connection = X11::applicationConnection();
    ASSERT_TRUE(connection);
    const std::array<const char*, 3> names{"_NET_WM_STATE", "DZ_TEST_ATOM_NEVER_SEEN_BEFORE", "_NET_WM_STATE_ABOVE"};
    const auto together = X11::atoms(connection, names);
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_NE(together[i], 0u) << names[i];
        EXPECT_EQ(together[i], X11::atom(connection, names[i])) << names[i];
    }
    EXPECT_EQ(X11::atoms<1>(nullptr, {"_NET_WM_STATE"})[0], 0u);
}

// The layout read on its own thread is the server's, current() waits for it, and a change of
// the keyboard mapping still has it read again.
TEST(X11Connection, ThePrefetchedLayoutIsTheServersAndIsReadAgainAfterAChange)
{
    xcb_connection_t* connection = X11::applicationConnection();
    ASSERT_TRUE(connection);
    const auto direct = KeyboardLayout::fromServer(connection);
    ASSERT_TRUE(direct);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        KeyboardLayout::invalidateCurrent();
        KeyboardLayout::prefetchCurrent();
        const KeyboardLayout* prefetched = KeyboardLayout::current();
        ASSERT_TRUE(prefetched);
        // X keycodes of a, z, y, 1 and Return.
        for (const uint32_t key : {38u, 52u, 29u, 10u, 36u})
            EXPECT_EQ(prefetched->printableCharacter(key), direct->printableCharacter(key)) << key;
        // Once read, a prefetch leaves the layout as it is.
        KeyboardLayout::prefetchCurrent();
        EXPECT_EQ(KeyboardLayout::current(), prefetched);
    }
}

}  // namespace
