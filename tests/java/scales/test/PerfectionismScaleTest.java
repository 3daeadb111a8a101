package scales.test;

import static org.junit.Assert.assertEquals;
import static scales.test.ItemSheets.eachItem;
import static scales.test.ItemSheets.uniform;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.List;
import org.junit.Test;

public class PerfectionismScaleTest {
  private static final String TEMPLATE = Sheets.template("很不同意", "基本不同意", "无看法", "基本同意", "很同意");
  private static final String ADAPTIVE = "完美主义适应型";
  private static final String MALADAPTIVE = "完美主义不适应型";
  private static final String EASY_MALADAPTIVE = "顺其自然不适应型";
  private static final String EASY_ADAPTIVE = "顺其自然适应型";

  private static final String[] ITEMS = {
    "2 4 14 15 26", "10 11 12 19 24", "1 6 21 25 29", "8 16 18 20 27", "3 5 7 9 13 17 22 23 28",
  };

  private static List<String> score(String answers) {
    return Results.of(Deliverable.PerfectionismScale, answers, TEMPLATE, "多维完美主义问卷", List.of());
  }

  private static List<String> results(int[] sums, String type) {
    return results(sums[0], sums[1], sums[2], sums[3], sums[4], type);
  }

  private static List<String> results(int self, int others, int social, int emotion, int cognition, String type) {
    return List.of("完美主义高标准得分=" + (self + others + social), "自我完美主义维度得分=" + self,
        "他人完美主义维度得分=" + others, "社会完美主义维度得分=" + social,
        "完美主义适应性得分=" + (emotion + cognition), "情绪维度得分=" + emotion, "认知行为维度得分=" + cognition,
        "解读=" + type);
  }

  @Test
  public void dimensionsAndTypeAtEveryCutOff() {
    Object[][] rows = {
      {uniform(29, "无看法", "1"), results(15, 15, 15, 15, 27, EASY_ADAPTIVE)},
      {uniform(29, "基本同意", "1"), results(20, 20, 20, 20, 36, MALADAPTIVE)},
      {uniform(29, "完全符合", "1"), results(35, 35, 35, 35, 63, MALADAPTIVE)},
      {uniform(29, "很不同意", "0"), results(5, 5, 5, 5, 9, EASY_ADAPTIVE)},
      // H 50 / F 45, then each one step across its cut-off
      {uniform(29, "无看法", "1", 2, "很同意", "", 4, "很同意", "", 14, "基本同意", "", 3, "很同意", "",
          5, "基本同意", ""), results(20, 15, 15, 15, 30, ADAPTIVE)},
      {uniform(29, "无看法", "1", 2, "很同意", "", 4, "很同意", "", 14, "基本同意", "", 3, "很同意", "",
          5, "基本同意", "", 7, "基本同意", ""), results(20, 15, 15, 15, 31, MALADAPTIVE)},
      {uniform(29, "无看法", "1", 2, "很同意", "", 4, "很同意", "", 3, "很同意", "", 5, "基本同意", "",
          7, "基本同意", ""), results(19, 15, 15, 15, 31, EASY_MALADAPTIVE)},
      {uniform(29, "无看法", "1", 2, "很同意", "", 4, "很同意", "", 3, "很同意", "", 5, "基本同意", ""),
          results(19, 15, 15, 15, 30, EASY_ADAPTIVE)},
      // texts outside the table, another scale's included, add 0
      {uniform(29, "无看法", "1", 2, "", "", 8, "完全不符合", "", 10, "无看法 ", ""),
          results(12, 12, 15, 12, 27, EASY_ADAPTIVE)},
      // item 30 counts as cognition and behaviour
      {uniform(30, "无看法", "1", 30, "完全符合", ""), results(15, 15, 15, 15, 34, EASY_MALADAPTIVE)},
      {"[]", results(0, 0, 0, 0, 0, EASY_ADAPTIVE)},
    };
    for (Object[] row : rows) assertEquals((String) row[0], row[1], score((String) row[0]));
  }

  @Test
  public void everyItemCountsInItsOwnDimension() {
    eachItem(ITEMS, (k, item) -> {
      int[] expected = new int[5];
      expected[k] = 7;
      assertEquals("item " + item, results(expected, EASY_ADAPTIVE),
          score(uniform(29, "", "1", item, "完全符合", "1")));
    });
  }
}
