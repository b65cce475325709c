#include <QStringDecoder>
#include <gtest/gtest.h>

#include "TextCodec.h"

// Every byte the code page defines decodes as Qt's ICU-backed decoder reads it, and encodes back.
TEST(Cp1251, EveryDefinedByteMatchesQtDecoder)
{
    QStringDecoder qt("windows-1251");
    ASSERT_TRUE(qt.isValid());
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98)
            continue;  // undefined in Windows-1251
        const std::string byte(1, static_cast<char>(b));
        const QString expected = qt.decode(QByteArray(byte.data(), 1));
        const std::u16string ours = DecodeCp1251(byte);
        ASSERT_EQ(QString::fromStdU16String(ours), expected) << "byte " << b;
        EXPECT_EQ(EncodeCp1251(ours), byte) << "byte " << b;
    }
}
