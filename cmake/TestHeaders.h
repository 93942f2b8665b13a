/// The outside headers that every test needs, precompiled.

#include "standard_headers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
