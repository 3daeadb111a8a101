package scales.test;

import static org.junit.Assert.assertEquals;
import static scales.test.ItemSheets.setOf;
import static scales.test.ItemSheets.uniform;
import static scales.test.ItemSheets.withItem;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.Test;

public class AlienationScaleTest {
  private static final String TEMPLATE = Sheets.template(
      "完全不符合", "比较不符合", "有点不符合", "不确定", "有点符合", "比较符合", "完全符合");
  private static final String[] DIMENSIONS = {
    "无意义感维度得分", "自我疏离感维度得分", "孤独感维度得分", "自然疏离感维度得分", "亲人疏离感维度得分",
    "生活环境疏离感维度得分", "社会孤立感得分", "压迫拘束感维度得分", "不可控制感维度得分",
  };
  private static final String[] ITEMS = {
    "6 11 17 40 43 50", "7 14 20 25 34 41", "1 15 18 24 28 33 36", "3 9 23 39", "22 48 51 52", "42 46 49",
    "2 19 27 30 35 44", "21 29 31 32 37 38", "4 5 10 26", "8 12 13 16 45 47",
  };
  private static final int[][] PAIRS = {{8, 45}, {12, 47}, {13, 17}};
  private static final int[] SIZES = {6, 6, 7, 4, 4, 3, 6, 6, 4};
  private static final String GUIDANCE = "{\n\t\"测试结果指导\":\t\"请认真按照实际情况如实回答\"\n}";

  private static List<String> results(String total, String mean, String verdict, int... dims) {
    List<String> pairs = new ArrayList<>(List.of("疏离感总分=" + total, "疏离感平均分=" + mean, "解读=" + verdict));
    for (int k = 0; k < dims.length; k++) pairs.add(DIMENSIONS[k] + "=" + dims[k]);
    pairs.add("社会疏离感得分=" + (dims[1] + dims[0] + dims[6] + dims[7]));
    pairs.add("人际疏离感得分=" + (dims[4] + dims[2] + dims[8]));
    pairs.add("环境疏离感得分=" + (dims[5] + dims[3]));
    return pairs;
  }

  private static int[] each(int points) {
    return Arrays.stream(SIZES).map(size -> size * points).toArray();
  }

  private static List<String> score(String answers) {
    return Results.of(Deliverable.AlienationScale, answers, TEMPLATE, "青少年学生疏离感量表", List.of());
  }

  private static String call(String answers) {
    return Host.call(Deliverable.AlienationScale, answers, TEMPLATE);
  }

  @Test
  public void scoresDimensionsTotalsAndMean() {
    String high = "有一定程度的疏离感";
    String low = "疏离感不明显";
    Object[][] rows = {
      {uniform(52, "完全符合", "1"), results("364", "7.00", high, each(7))},
      {uniform(52, "完全符合", "0"), results("52", "1.00", low, each(1))},
      {uniform(52, "完全符合", "2"), results("52", "1.00", low, each(1))},
      {uniform(52, "比较不符合", "1"), results("104", "2.00", low, each(2))},
      {uniform(52, "不确定", "0"), results("208", "4.00", high, each(4))},
      // item 1 is in the loneliness dimension
      {uniform(52, "不确定", "1", 1, "有点不符合", "1"), results("207", "3.98", low, 24, 24, 27, 16, 16, 12, 24, 24, 16)},
      {uniform(52, "不确定", "1", 1, "", "1"), results("204", "3.92", low, 24, 24, 24, 16, 16, 12, 24, 24, 16)},
      {uniform(52, "不确定", "1", 1, "不确定 ", "1"), results("204", "3.92", low, 24, 24, 24, 16, 16, 12, 24, 24, 16)},
      // items of no dimension count in the total only, and so do items past 52
      {uniform(52, "不确定", "1", 16, "完全符合", "1"), results("211", "4.06", high, each(4))},
      {uniform(53, "不确定", "1", 53, "完全符合", "1"), results("215", "4.13", high, each(4))},
      {uniform(53, "不确定", "1", 53, "完全符合", "0"), results("209", "4.02", high, each(4))},
      {"[]", results("0", ".00", low, each(0))},
    };
    for (Object[] row : rows) assertEquals((String) row[0], row[1], score((String) row[0]));
  }

  @Test
  public void pairedItemsThatDisagreeReplaceTheWholeDocument() {
    String[] inconsistent = {
      uniform(52, "不确定", "1", 8, "完全符合", "1"),
      uniform(52, "不确定", "1", 45, "完全符合", "1"),
      uniform(52, "不确定", "1", 12, "比较符合", "1"),
      uniform(52, "不确定", "1", 47, "比较符合", "1"),
      uniform(52, "不确定", "1", 13, "有点符合", "1"),
      uniform(52, "不确定", "1", 17, "有点符合", "1", 16, "有点符合", "1"),
      uniform(52, "不确定", "1", 17, "不确定 ", "1"),
      uniform(52, "不确定", "1", 17, "", "1"),
      uniform(20, "不确定", "1"),  // item 8 answered, item 45 missing
      // of two keys that differ only in case, the first is read
      withItem(uniform(52, "不确定", "1"), 8, "{\"CheckItems\":\"完全符合\",\"checkItems\":\"不确定\"}"),
    };
    for (String answers : inconsistent) assertEquals(answers, GUIDANCE, call(answers));
  }

  @Test
  public void pairsCompareAnswerTextsOnly() {
    String[] consistent = {
      // equal pairs in other texts and directions; item 16 is in no pair
      uniform(52, "不确定", "1", 8, "完全符合", "1", 45, "完全符合", "0", 13, "有点符合", "0", 17, "有点符合", "1",
          16, "完全符合", "1"),
      uniform(46, "不确定", "1", 8, "", "1", 45, "", "1", 12, "", "1"),  // item 47 missing reads as ""
      uniform(7, "x", "1"),  // items 8 to 47 missing
      withItem(uniform(52, "不确定", "1", 45, "", "1"), 8, "{\"checkItems\":8}"),
      "[{\"checkItems\":1}]",
    };
    for (String answers : consistent) assertEquals(answers, 15, score(answers).size());
  }

  @Test
  public void everyItemCountsInItsOwnDimension() {
    for (int item = 1; item <= 52; item++) {
      List<Integer> raised = new ArrayList<>(List.of(item));
      for (int[] pair : PAIRS) {
        if (pair[0] == item) raised.add(pair[1]);
        if (pair[1] == item) raised.add(pair[0]);
      }
      int[] dims = each(4);
      int[] sets = new int[ITEMS.length];
      List<Object> changes = new ArrayList<>();
      for (int n : raised) {
        sets[setOf(ITEMS, n)] += 3;
        changes.addAll(List.of(n, "完全符合", "1"));
      }
      for (int k = 0; k < dims.length; k++) dims[k] += sets[k];
      int total = 208 + 3 * raised.size();
      String mean = total == 211 ? "4.06" : "4.12";
      List<String> expected = results(String.valueOf(total), mean, "有一定程度的疏离感", dims);
      assertEquals("item " + item, expected, score(uniform(52, "不确定", "1", changes.toArray())));
    }
  }

  @Test
  public void unusableArgumentsGiveTheErrorReplyBeforeAnyPairIsCompared() {
    String inconsistent = uniform(52, "不确定", "1", 8, "完全符合", "1");
    String[][] rows = {{"{}", TEMPLATE}, {inconsistent, "[]"}, {inconsistent, "{"}, {"", TEMPLATE}};
    for (String[] row : rows)
      assertEquals(row[0] + row[1], Host.ERROR_REPLY, Host.call(Deliverable.AlienationScale, row[0], row[1]));
  }
}
