// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform_look.h"

namespace platform {

void usePlatformLook() {}

} // namespace platform
