// Saving onto real file systems: a full disk, permissions, owners, and folders the user
// may not write into. Some need root (mounting, owners); the unprivileged ones skip under
// root and run from their own ctest entry as the user nobody.
#include "FileWriting.h"
#include "ImageExport.h"
#include "ExportTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace zorvanta {
namespace {

using exporttest::ErrorOf;
using exporttest::ReadBytes;

// Reports failure instead of asserting, so SetUp can use a refused write as a probe. It is true
// only when the file opens, every byte is written and the flush succeeds.
bool WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Noise does not compress: its PNG is some 7 KB, more than one page of a disk yet small
// enough to sit in a file's write buffer, the case where a full disk used to go unnoticed.
QImage NoiseImage()
{
    QImage image(48, 48, QImage::Format_RGB32);
    // A fixed seed gives every call the same pixels, which the comparison with a second
    // NoiseImage() further down relies on.
    QRandomGenerator random(9);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

QStringList Entries(const QString& folder)
{
    // Hidden and system entries are listed too, so a leftover temporary file such as a dot-file
    // shows up in the comparisons.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The exact message WriteImageFile is expected to throw for a file it cannot create: the quoted
// path with native separators, then the standard library's text for reason.
std::string CannotCreate(const QString& fileName, std::errc reason)
{
    return "Cannot create file \"" + QDir::toNativeSeparators(fileName).toStdString() + "\". "
           + std::make_error_code(reason).message();
}

// --- A full disk ---------------------------------------------------------------------------

// A 64 KiB tmpfs holding the user's 20000-byte keep.png and a filler that takes the rest.
class FullDiskTest : public testing::TestWithParam<const char*> {
protected:
    // The order matters. Mount, then write keep.png while space is free, then let the filler take
    // whatever is left, so that any later write runs out of space.
    void SetUp() override
    {
        ASSERT_TRUE(scratch_.isValid());
        mountPoint_ = scratch_.filePath("disk");
        ASSERT_TRUE(QDir().mkpath(mountPoint_));
        // When the mount fails the test is skipped and mounted_ stays false, so TearDown unmounts
        // nothing.
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint_}) != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here (needs root on Linux)";
        mounted_ = true;
        keep_ = QByteArray(20000, '\x5A');
        ASSERT_TRUE(WriteBytes(Path("keep.png"), keep_));
        QFile filler(Path("filler"));
        // Unbuffered, so each write goes straight to the file system and returns short as soon as
        // the disk is full.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, '\0');
        // The loop has no body. It ends at the first page that is not written in full, which
        // leaves the disk full.
        while (filler.write(page) == page.size()) {
        }
    }

    void TearDown() override
    {
        // Unmounting discards the tmpfs and every file on it. The emptied mount point goes away
        // with scratch_.
        if (mounted_)
            QProcess::execute("umount", {mountPoint_});
    }

    QString Path(const QString& name) const { return mountPoint_ + '/' + name; }

    // Frees one page at the end of the filler.
    void FreeOnePage()
    {
        QFile filler(Path("filler"));
        // Shrinking the filler by 4096 bytes frees one page. That is too little for NoiseImage's
        // PNG but enough for the 8×8 white image.
        ASSERT_TRUE(filler.resize(filler.size() - 4096));
    }

    QByteArray keep_;

private:
    QTemporaryDir scratch_;
    QString mountPoint_;
    bool mounted_ = false;
};

TEST_P(FullDiskTest, OverwriteFailsAndKeepsTheFileByteForByte)
{
    // The parameter is an extension. keep.png is renamed to carry it, so the same 20000 bytes are
    // overwritten under each format's name.
    const QString target = Path(QStringLiteral("keep.") + GetParam());
    if (target != Path("keep.png")) {
        ASSERT_TRUE(QFile::rename(Path("keep.png"), target));
    }
    // Running out of space is expected to be reported as a failed bitmap save, and the earlier
    // file must stay intact.
    EXPECT_EQ(ErrorOf(NoiseImage(), target), "Saving bitmap failed.");
    EXPECT_EQ(ReadBytes(target), keep_);
    // entryList sorts by name, so the list holds exactly the filler and the target and nothing
    // else.
    EXPECT_EQ(Entries(Path(".")), QStringList({"filler", QFileInfo(target).fileName()}))
        << "no temporary file stays behind";
}

TEST_P(FullDiskTest, NewFileFailsAndLeavesNothing)
{
    const QString target = Path(QStringLiteral("new.") + GetParam());
    // For a new file any error is accepted; what counts is that no file is left on the disk.
    EXPECT_NE(ErrorOf(NoiseImage(), target), "(no error)");
    EXPECT_EQ(Entries(Path(".")), QStringList({"filler", "keep.png"}));
}

INSTANTIATE_TEST_SUITE_P(Formats, FullDiskTest, testing::Values("png", "gif", "tif", "ico", "hdp", "svg"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(FullDiskTest, OnePageFreeIsNotEnoughAndTheFileStays)
{
    FreeOnePage();
    // Checks the premise: the encoded image is larger than the single page just freed.
    ASSERT_GT(EncodeBitmap(NoiseImage(), ImageFileFormat::Png).size(), 4096);
    EXPECT_EQ(ErrorOf(NoiseImage(), Path("keep.png")), "Saving bitmap failed.");
    EXPECT_EQ(ReadBytes(Path("keep.png")), keep_) << "not a truncated PNG";
}

TEST_F(FullDiskTest, SmallImageThatFitsIsWritten)
{
    FreeOnePage();
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::white);
    EXPECT_EQ(ErrorOf(small, Path("keep.png")), "(no error)");
    // Both sides are RGB32, so the comparison ignores which format the decoder chose.
    EXPECT_EQ(QImage(Path("keep.png")).convertToFormat(QImage::Format_RGB32), small);
}

// --- Permissions and owner of an overwritten file ------------------------------------------

class OverwriteTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString Path(const QString& name) const { return folder_.filePath(name); }

    QTemporaryDir folder_;
};

TEST_F(OverwriteTest, KeepsThePermissionsOfTheFileItReplaces)
{
    using P = QFileDevice::Permission;
    const QFileDevice::Permissions modes[] = {
        P::ReadOwner | P::WriteOwner | P::ReadGroup,                 // 0640
        P::ReadOwner | P::WriteOwner | P::ReadOther,                 // 0604
        P::ReadOwner | P::WriteOwner | P::ReadGroup | P::WriteGroup  // 0660
            | P::ReadOther,
    };
    for (const QFileDevice::Permissions mode : modes) {
        const QString target = Path("Veicoli.png");
        ASSERT_TRUE(WriteBytes(target, "earlier"));
        // The before value is read back from the file, so the check holds whatever user bits the
        // platform reports beside the owner bits.
        ASSERT_TRUE(QFile::setPermissions(target, mode | P::ReadUser | P::WriteUser));
        const QFileDevice::Permissions before = QFileInfo(target).permissions();

        WriteImageFile(NoiseImage(), target);

        EXPECT_EQ(QImageReader(target).format(), "png");
        // On failure the mode is printed in hex to show which row failed.
        EXPECT_EQ(QFileInfo(target).permissions(), before) << std::hex << int(mode);
        // Removed so that each row starts from a freshly created file with that row's mode.
        ASSERT_TRUE(QFile::remove(target));
    }
}

TEST_F(OverwriteTest, KeepsTheOwnerWhereTheSystemAllows)
{
#if defined(Q_OS_UNIX)
    const QString target = Path("Veicoli.gif");
    ASSERT_TRUE(WriteBytes(target, "earlier"));
    // Giving the file to another user succeeds only for root; any other user skips the test.
    if (QProcess::execute("chown", {"nobody:nogroup", target}) != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const QFileInfo before(target);
    // Premise: the file's owner differs from the owner of the folder, so a replacement file
    // created by the running user would show a different owner.
    ASSERT_NE(before.ownerId(), QFileInfo(folder_.path()).ownerId());

    WriteImageFile(NoiseImage(), target);

    const QFileInfo after(target);
    EXPECT_EQ(QImageReader(target).format(), "gif");
    EXPECT_EQ(after.ownerId(), before.ownerId());
    EXPECT_EQ(after.groupId(), before.groupId());
#else
    GTEST_SKIP() << "files carry no owner ids here";
#endif
}

// --- As an unprivileged user ---------------------------------------------------------------

// A folder of the user's own; tests make it or its file read-only. Skips where permissions
// do not bind this user (root), found by trying: no platform call needed.
class UnprivilegedSaveTest : public testing::Test {
protected:
    // Probe: with the folder read-only, try to create a file. If that works, permissions do not
    // stop this user. Write permission is restored before the skip, and the probe file is removed
    // only when it was created.
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(SetFolderWritable(false));
        const bool bound = !WriteBytes(Path("probe"), "x");
        ASSERT_TRUE(SetFolderWritable(true));
        if (!bound) {
            QFile::remove(Path("probe"));
            GTEST_SKIP() << "permissions do not stop this user (root): run as the ctest entry "
                            "charts_unprivileged, which drops to the user nobody";
        }
    }

    // Restores write permission so the temporary folder and its files can be removed.
    void TearDown() override { SetFolderWritable(true); }

    QString Path(const QString& name) const { return folder_.filePath(name); }

    // Sets the owner and user bits together. Read and search are always kept so the folder can
    // still be listed and entered; write is added only when asked for. Returns whether the change
    // succeeded.
    bool SetFolderWritable(bool writable)
    {
        using P = QFileDevice::Permission;
        QFileDevice::Permissions mode = P::ReadOwner | P::ExeOwner | P::ReadUser | P::ExeUser;
        if (writable)
            mode |= P::WriteOwner | P::WriteUser;
        return QFile::setPermissions(folder_.path(), mode);
    }

    QTemporaryDir folder_;
};

TEST_F(UnprivilegedSaveTest, WritableFileInReadOnlyFolderIsOverwrittenAndKeepsItsMode)
{
    using P = QFileDevice::Permission;
    const QString target = Path("Veicoli.png");
    // The old file holds 50000 bytes, more than the new PNG, so any remains of its tail would
    // spoil the decoded image.
    ASSERT_TRUE(WriteBytes(target, QByteArray(50000, 'x')));
    ASSERT_TRUE(QFile::setPermissions(target, P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser
                                                  | P::ReadGroup | P::ReadOther));
    const QFileDevice::Permissions before = QFileInfo(target).permissions();
    // The folder is made read-only only after the target is set up. No new entry can appear in it,
    // yet the writable file itself must still be replaced.
    ASSERT_TRUE(SetFolderWritable(false));

    EXPECT_EQ(ErrorOf(NoiseImage(), target), "(no error)");

    EXPECT_EQ(QImage(target).convertToFormat(QImage::Format_RGB32), NoiseImage())
        << "the whole new image, nothing of the longer old file after it";
    EXPECT_EQ(QFileInfo(target).permissions(), before);
    // Only the target is left; nothing was created next to it.
    EXPECT_EQ(Entries(folder_.path()), QStringList{"Veicoli.png"});
}

TEST_F(UnprivilegedSaveTest, EncoderFailureLeavesAFileInAReadOnlyFolderUnchanged)
{
    const QString target = Path("Veicoli.gif");
    ASSERT_TRUE(WriteBytes(target, "the user's earlier file"));
    ASSERT_TRUE(SetFolderWritable(false));
    // A null QImage makes the encoder fail before anything is written.
    EXPECT_EQ(ErrorOf(QImage(), target), "Saving bitmap failed.");
    EXPECT_EQ(ReadBytes(target), "the user's earlier file");
}

TEST_F(UnprivilegedSaveTest, ReadOnlyTargetIsRefusedWithPermissionDenied)
{
    using P = QFileDevice::Permission;
    const QString target = Path("Veicoli.png");
    ASSERT_TRUE(WriteBytes(target, "the user's earlier file"));
    ASSERT_TRUE(QFile::setPermissions(target, P::ReadOwner | P::ReadUser));
    // The target is read-only. Whether the folder is writable or not, the save is refused with the
    // same permission error and the content stays unchanged.
    for (const bool folderWritable : {true, false}) {
        ASSERT_TRUE(SetFolderWritable(folderWritable));
        EXPECT_EQ(ErrorOf(NoiseImage(), target), CannotCreate(target, std::errc::permission_denied))
            << "folder writable: " << folderWritable;
        EXPECT_EQ(ReadBytes(target), "the user's earlier file");
    }
}

TEST_F(UnprivilegedSaveTest, NewFileInReadOnlyFolderIsRefusedWithPermissionDenied)
{
    ASSERT_TRUE(SetFolderWritable(false));
    const QString target = Path("Veicoli.png");
    EXPECT_EQ(ErrorOf(NoiseImage(), target), CannotCreate(target, std::errc::permission_denied));
    // The refused save creates no entry at all.
    EXPECT_TRUE(Entries(folder_.path()).isEmpty());
}

}  // namespace
}  // namespace zorvanta
