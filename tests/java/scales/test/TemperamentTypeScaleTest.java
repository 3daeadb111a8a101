package scales.test;

import static org.junit.Assert.assertEquals;
import static scales.test.ItemSheets.eachItem;
import static scales.test.ItemSheets.uniform;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

public class TemperamentTypeScaleTest {
  private static final String TEMPLATE = Sheets.template("完全一致", "比较一致", "介于一致与不一致之间", "不太一致", "很不一致");
  private static final String[] NAMES = {"胆汁质得分", "多血质得分", "粘液质得分", "抑郁质得分"};
  private static final String[] ITEMS = {
    "2 6 9 14 17 21 27 31 36 38 42 48 50 54 58",
    "4 8 11 16 19 23 25 29 34 40 44 46 52 56 60",
    "1 7 10 13 18 22 26 30 33 39 43 45 49 55 57",
    "3 5 12 15 20 24 28 32 35 37 41 47 51 53 59",
  };

  private static List<String> sums(String answers) {
    return Results.of(Deliverable.TemperamentTypeScale, answers, TEMPLATE, "气质类型测试", List.of());
  }

  private static List<String> results(int... sums) {
    List<String> pairs = new ArrayList<>();
    for (int k = 0; k < sums.length; k++) pairs.add(NAMES[k] + "=" + sums[k]);
    return pairs;
  }

  @Test
  public void signedSums() {
    Object[][] rows = {
      {uniform(60, "完全一致", "1"), results(30, 30, 30, 30)},
      {uniform(60, "比较一致", "1"), results(15, 15, 15, 15)},
      {uniform(60, "不太一致", "1"), results(-15, -15, -15, -15)},
      {uniform(60, "很不一致", "0"), results(-30, -30, -30, -30)},
      {uniform(60, "介于一致与不一致之间", "1"), results(0, 0, 0, 0)},
      {uniform(60, "比较一致", "1", 2, "很不一致", "1", 60, "", "1", 1, "比较一致 ", "1", 3, "不太一致", "1"),
          results(12, 14, 14, 13)},
      {uniform(61, "比较一致", "1", 61, "很不一致", "1"), results(15, 15, 15, 13)},
      {uniform(62, "比较一致", "1"), results(15, 15, 15, 17)},
      {"[{\"checkItems\":2},{\"CHECKITEMS\":\"完全一致\"},{}]", results(2, 0, 0, 0)},
      {"[]", results(0, 0, 0, 0)},
    };
    for (Object[] row : rows) assertEquals((String) row[0], row[1], sums((String) row[0]));
  }

  @Test
  public void everyItemCountsInItsOwnTemperament() {
    eachItem(ITEMS, (k, item) -> {
      int[] expected = new int[4];
      expected[k] = 2;
      assertEquals("item " + item, results(expected), sums(uniform(60, "", "1", item, "完全一致", "1")));
    });
  }
}
