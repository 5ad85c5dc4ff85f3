/*
 * Checks the table of segments through its count, its rows and the numbers they carry in SN. One
 * spare row can be read just past the counted ones, and the tests follow it through growing,
 * shrinking, inserting and removing. Storing a row matters to NewRecord, which adds a row only
 * when the last one has been stored. Calls outside the permitted rows or sizes must throw
 * std::out_of_range, while NewRecord reports a full table by its return value.
 */
#include "model/segment_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tessary {
namespace {

// Fills enough cells for NewRecord to take the row as stored; an empty Segment in last place would
// be reused instead.
Segment StoredRow(const char* ilsl, int sn) {
    Segment row;
    row.ilsl = ilsl;
    row.Type = "Grass";
    row.SN = sn;
    return row;
}

// Equality does not tell an unset cell from one set to empty text; code that needs the difference
// has to ask IsSet.
TEST(Cell, UnsetEqualsTheEmptyText) {
    const Cell unset;
    EXPECT_FALSE(unset.IsSet());
    EXPECT_EQ(unset, Cell(""));
    EXPECT_EQ(unset, "");
    EXPECT_TRUE(Cell("").IsSet());
    EXPECT_NE(Cell("a"), unset);
}

TEST(SegmentTable, FreshTableHasOneEmptyRowAndTheSpare) {
    const SegmentTable table;
    EXPECT_EQ(table.SegmentCount(), 1);
    EXPECT_EQ(table.Row(0), Segment{});
    EXPECT_EQ(table.Row(1), Segment{});
    // With one segment, index 0 is the segment and index 1 the spare, so 2 is the first index out
    // of range.
    EXPECT_THROW((void)table.Row(2), std::out_of_range);
}

TEST(SegmentTable, NewRecordReusesAnUnstoredLastRow) {
    SegmentTable table;
    EXPECT_EQ(table.NewRecord(), SegmentTable::NewRecordOutcome::ReusedLastRow);
    EXPECT_EQ(table.SegmentCount(), 1);

    table.StoreRow(0, StoredRow("10+00", 0));
    EXPECT_EQ(table.NewRecord(), SegmentTable::NewRecordOutcome::AddedRow);
    EXPECT_EQ(table.SegmentCount(), 2);
    // The row added just before is still unstored, so asking again leaves the count at 2.
    EXPECT_EQ(table.NewRecord(), SegmentTable::NewRecordOutcome::ReusedLastRow);
    EXPECT_EQ(table.SegmentCount(), 2);
    EXPECT_EQ(table.Row(0).ilsl, "10+00");
}

TEST(SegmentTable, NewRecordIsRefusedAtTheLimit) {
    SegmentTable table;
    table.ResizePreserving(SegmentTable::kMaxSegments);
    // The last row must be stored, or NewRecord would reuse it and never reach the limit.
    table.StoreRow(SegmentTable::kMaxSegments - 1, StoredRow("99+00", 32766));
    EXPECT_EQ(table.NewRecord(), SegmentTable::NewRecordOutcome::RefusedTableFull);
    EXPECT_EQ(table.SegmentCount(), SegmentTable::kMaxSegments);
    EXPECT_EQ(SegmentTable::kTableFullMessage, "A project holds at most 32767 segments.");
}

// Moving every row of a large project for one more row stalls the window.
TEST(SegmentTable, NewRecordOnALoadedProjectLeavesTheOtherRowsInPlace) {
    // The largest size is one below the limit, the last at which a row can still be added.
    for (const int loaded : {1, 1000, SegmentTable::kMaxSegments - 1}) {
        SCOPED_TRACE(loaded);
        SegmentTable table;
        table.ResizePreserving(loaded);
        table.StoreRow(loaded - 1, StoredRow("99+00", loaded - 1));
        // Only the address is compared afterwards. Moving the rows to new storage would change it.
        const Segment* first = &table.Row(0);
        ASSERT_EQ(table.NewRecord(), SegmentTable::NewRecordOutcome::AddedRow);
        EXPECT_EQ(&table.Row(0), first);
    }
}

TEST(SegmentTable, ResizeKeepsRowsAndTheShrunkSpareRowKeepsItsCells) {
    SegmentTable table;
    table.ResizePreserving(3);
    for (int i = 0; i < 3; ++i)
        table.StoreRow(i, StoredRow("1+00", i));
    // Shrinking from 3 to 2 turns the row at index 2 into the spare without clearing it, so
    // growing to 4 brings its cells back as a counted row.
    table.ResizePreserving(2);
    EXPECT_EQ(table.SegmentCount(), 2);
    EXPECT_EQ(table.Row(1).SN, 1);
    EXPECT_EQ(table.Row(2).SN, 2);  // the spare row after a shrink
    table.ResizePreserving(4);
    EXPECT_EQ(table.Row(2).SN, 2);
    EXPECT_EQ(table.Row(4), Segment{});
    EXPECT_THROW(table.ResizePreserving(32768), std::out_of_range);
    EXPECT_THROW(table.ResizePreserving(-1), std::out_of_range);
}

TEST(SegmentTable, ResetLeavesOneEmptyRow) {
    SegmentTable table;
    table.ResizePreserving(5);
    table.StoreRow(0, StoredRow("1+00", 0));
    table.ResetToOneEmptyRow();
    EXPECT_EQ(table, SegmentTable{});
}

// A row put in or taken out renumbers the stored rows after it as a saved
// file numbers them; an uncalculated row keeps no number.
TEST(SegmentTable, RowsInsertedAndRemovedAreNumberedByTheirPlaces) {
    SegmentTable table;
    table.ResizePreserving(3);
    table.StoreRow(0, StoredRow("10+00", 0));
    table.StoreRow(1, StoredRow("12+50", 1));
    table.StoreRow(2, StoredRow("15+00", 2));

    // The rows from index 1 on move down by one, and their SN, a place counted from 0, follows:
    // "12+50" goes from 1 to 2.
    table.InsertRow(1, Segment{});
    ASSERT_EQ(table.SegmentCount(), 4);
    EXPECT_EQ(table.Row(1), Segment{});
    EXPECT_EQ(table.Row(2).ilsl, "12+50");
    EXPECT_EQ(table.Row(2).SN, 2);
    EXPECT_EQ(table.Row(3).SN, 3);
    EXPECT_EQ(table.Row(4), Segment{});  // the spare row still follows

    const Segment removed = table.RemoveRow(0);
    EXPECT_EQ(removed.ilsl, "10+00");
    EXPECT_EQ(table.SegmentCount(), 3);
    // Row 0 is now the empty row inserted above, which had no number and is given none by the
    // renumbering.
    EXPECT_FALSE(table.Row(0).SN.has_value());
    EXPECT_EQ(table.Row(1).SN, 1);
    EXPECT_EQ(table.Row(2).ilsl, "15+00");
    EXPECT_EQ(table.Row(2).SN, 2);

    // The removed row still carries SN 0 and takes its new place, 3, on insertion. An index equal
    // to the count is allowed and appends.
    table.InsertRow(3, removed);  // at the end, before the spare row
    EXPECT_EQ(table.Row(3).SN, 3);
    EXPECT_EQ(table.Row(4), Segment{});
}

TEST(SegmentTable, NoRowIsPutInBeyondTheLimitNorTheLastOneTakenOut) {
    SegmentTable table;
    EXPECT_THROW((void)table.RemoveRow(0), std::out_of_range);
    // With one segment a row may go in at 0 or 1; 2 would leave a gap.
    EXPECT_THROW(table.InsertRow(2, Segment{}), std::out_of_range);
    table.ResizePreserving(SegmentTable::kMaxSegments);
    EXPECT_THROW(table.InsertRow(0, Segment{}), std::out_of_range);
    EXPECT_EQ(table.SegmentCount(), SegmentTable::kMaxSegments);
}

}  // namespace
}  // namespace tessary
