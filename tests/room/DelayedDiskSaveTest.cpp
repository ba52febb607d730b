/*
 * Checks that a scheduled disk save reaches the document about one second later, once per request,
 * and never once the document, engine or host is gone.
 */
#include "RoomFxTestKit.h"

using roomtest::RoomFxTest;
using DelayedDiskSaveTest = RoomFxTest;

TEST_F(DelayedDiskSaveTest, WritesOneSecondLater) {
    fx->diskSave().schedule();
    seconds(0.9);
    EXPECT_EQ(host->doc->diskSaves, 0);
    seconds(0.2);
    EXPECT_EQ(host->doc->diskSaves, 1);
    fx->diskSave().schedule();
    fx->diskSave().schedule();
    // The two requests made together land inside this 1.1 s, which raises the total from 1 to 3.
    seconds(1.1);
    EXPECT_EQ(host->doc->diskSaves, 3) << "each request is its own save";
}

TEST_F(DelayedDiskSaveTest, NothingIsWrittenAfterTheEngineIsRemovedOrGone) {
    fx->diskSave().schedule();
    host->documentGone = true;
    seconds(1.1);
    EXPECT_EQ(host->doc->diskSaves, 0);

    host->documentGone = false;
    fx->diskSave().schedule();
    fx->remove();
    seconds(1.1);
    EXPECT_EQ(host->doc->diskSaves, 0);

    fx->diskSave().schedule();
    auto doc = host->doc;
    // Both owners are destroyed while the save is pending, so the copied document pointer is the
    // only way left to read the count.
    fx.reset();
    host.reset();
    seconds(1.1);
    EXPECT_EQ(doc->diskSaves, 0);
}
