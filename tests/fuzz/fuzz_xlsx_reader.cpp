// SPDX-License-Identifier: GPL-3.0-or-later
// A workbook from outside: any bytes, read as checkWorkbook says.
#include "workbook_check.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkWorkbook(QByteArray(static_cast<const char*>(static_cast<const void*>(data)),
                             static_cast<qsizetype>(size)));
    return 0;
}
