// The store of what the program remembers between sessions: values come back as they were
// written, a damaged file gives the defaults and is replaced by the next value written, and a
// scripted program (a test) remembers nothing unless it names a file.
#include <gtest/gtest.h>

#include <QFile>

#include <cstdint>
#include <QString>

#include "platform/remembered.h"
#include "support/scratch.h"
#include "support/ui_test.h"

namespace {

class Remembered : public UiTest {
protected:
    void SetUp() override { tk::setRememberedFile(path_); }
    void TearDown() override
    {
        tk::setRememberedFile(QString());
        UiTest::TearDown();
    }
    void writeFile(const QByteArray& bytes) const
    {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    const QString path_ = QString::fromStdString(scratchPath("arcolux.conf"));
};

TEST_F(Remembered, ValuesComeBackAsWritten)
{
    tk::remember("a/text", QString("/home/someone/with, comma & space"));
    tk::remember("a/one", QStringList{"/only/one.mie"});
    tk::remember("a/many", QStringList{"/x/1.mie", "/y/2,3.min", "/z/4.mut"});
    tk::remember("a/number", -42);
    EXPECT_EQ(tk::rememberedText("a/text"), "/home/someone/with, comma & space");
    EXPECT_EQ(tk::rememberedTexts("a/one"), QStringList{"/only/one.mie"});
    EXPECT_EQ(tk::rememberedTexts("a/many"), (QStringList{"/x/1.mie", "/y/2,3.min", "/z/4.mut"}));
    EXPECT_EQ(tk::rememberedNumber("a/number"), -42);
    EXPECT_EQ(tk::rememberedText("a/absent"), QString());
    EXPECT_EQ(tk::rememberedNumber("a/absent"), std::nullopt);
    // A text where a number belongs is no number.
    EXPECT_EQ(tk::rememberedNumber("a/text"), std::nullopt);
}

// A file that is not a settings file (cut off, overwritten by something else) gives every value
// its default, even the lines that look whole, at every reading; it is kept aside for a person
// to look at, and the next value written starts the file anew.
TEST_F(Remembered, ADamagedFileGivesTheDefaultsAndIsReplaced)
{
    const QByteArray damaged("[window]\nwidth=900\n[recent\nfiles=/a.mie\n\x00\xff\xfe garbage", 51);
    writeFile(damaged);
    EXPECT_EQ(tk::rememberedNumber("window/width"), std::nullopt);
    EXPECT_TRUE(tk::rememberedTexts("recent/files").isEmpty());
    EXPECT_EQ(tk::rememberedNumber("window/width"), std::nullopt);
    tk::remember("graph/size", QString("Small"));
    EXPECT_EQ(tk::rememberedText("graph/size"), "Small");
    EXPECT_EQ(tk::rememberedNumber("window/width"), std::nullopt);
    QFile aside(path_ + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), damaged);
}

// Random bytes in place of the file (a disk error, another program's file under this name): the
// same, whatever bytes they are. Qt's reader takes much of such a file without a complaint (a
// line without "=" is skipped), so what it reads is judged too: a settings file of ours is text.
TEST_F(Remembered, RandomBytesGiveTheDefaultsAndAreReplaced)
{
    std::uint32_t seed = 12345;
    for (int file = 0; file < 20; ++file) {
        SCOPED_TRACE(file);
        QByteArray bytes;
        for (int i = 0; i < 4096; ++i) {
            seed = seed * 1664525u + 1013904223u;
            bytes.append(static_cast<char>(seed >> 24));
        }
        QFile::remove(path_ + ".damaged");
        writeFile(bytes);
        EXPECT_TRUE(tk::rememberedTexts("recent/files").isEmpty());
        tk::remember("graph/size", QString("Small"));
        EXPECT_EQ(tk::rememberedText("graph/size"), "Small") << "written again";
        QFile aside(path_ + ".damaged");
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << "moved aside";
        EXPECT_EQ(aside.readAll(), bytes);
        QFile now(path_);
        ASSERT_TRUE(now.open(QIODevice::ReadOnly));
        EXPECT_TRUE(now.readAll().startsWith("[graph]")) << "a settings file of its own";
    }
}

TEST_F(Remembered, AScriptedProgramRemembersNothingUnlessItNamesAFile)
{
    tk::setRememberedFile(QString());
    EXPECT_TRUE(tk::rememberedFile().isEmpty());
    tk::remember("graph/size", QString("Small"));
    EXPECT_EQ(tk::rememberedText("graph/size"), QString());
    EXPECT_FALSE(QFile::exists(path_));
}

} // namespace
