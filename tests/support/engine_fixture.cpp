#include "tests/support/engine_fixture.h"
