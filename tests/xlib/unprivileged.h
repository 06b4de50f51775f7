// Runs a check as an ordinary user, so permission bits matter even when the tests run as the superuser.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

/// Expects the check to hold. As the superuser it runs in a child process that first becomes the user
/// "nobody" (65534).
template <class Check> void ExpectWithoutPrivileges(Check check) {
    if (geteuid() != 0) {
        EXPECT_TRUE(check());
        return;
    }
    EXPECT_EXIT(
        {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
            _exit(check() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
