package scales.test;

import static org.junit.Assert.assertEquals;
import static scales.test.ItemSheets.uniform;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

public class AttachmentScaleTest {
  private static final String TEMPLATE = Sheets.template("完全不符合", "较不符合", "不能确定", "较符合", "完全符合");
  private static final int[] ANXIETY = {3, 4, 9, 10, 11, 15};

  /** 18 answers: closeness and dependence items one text, anxiety items another. */
  private static String split(String closeness, String anxiety, String direction) {
    Object[] changes = new Object[3 * ANXIETY.length];
    for (int i = 0; i < ANXIETY.length; i++) {
      changes[3 * i] = ANXIETY[i];
      changes[3 * i + 1] = anxiety;
      changes[3 * i + 2] = direction;
    }
    return uniform(18, closeness, direction, changes);
  }

  private static List<String> score(String answers) {
    return Results.of(Deliverable.AttachmentScale, answers, TEMPLATE, "成人依恋量表", List.of());
  }

  private static List<String> results(String x, String y, String type) {
    List<String> pairs = new ArrayList<>(List.of("亲近依赖均分=" + x, "焦虑均分=" + y));
    if (type != null) pairs.add("解读=" + type);
    return pairs;
  }

  @Test
  public void meansAndTypeWithStrictBounds() {
    Object[][] rows = {
      {uniform(18, "不能确定", "1"), results("3.00", "3.00", null)},
      {uniform(18, "不能确定", "0"), results("3.00", "3.00", null)},
      {uniform(18, "完全符合", "1"), results("5.00", "5.00", "先占型")},
      {uniform(18, "完全符合", "2"), results("1.00", "1.00", "拒绝型")},
      {uniform(18, "完全不符合", "1"), results("1.00", "1.00", "拒绝型")},
      {split("完全符合", "完全不符合", "1"), results("5.00", "1.00", "安全型")},
      {split("完全符合", "完全不符合", "0"), results("1.00", "5.00", "恐惧型")},
      // one step off the midpoint on either mean
      {uniform(18, "不能确定", "1", 1, "较符合", "1"), results("3.08", "3.00", null)},
      {uniform(18, "不能确定", "1", 3, "较符合", "1"), results("3.00", "3.17", null)},
      {uniform(18, "不能确定", "1", 1, "较符合", "1", 3, "较不符合", "1"), results("3.08", "2.83", "安全型")},
      {uniform(18, "不能确定", "1", 18, "较符合", "1", 15, "较符合", "1"), results("3.08", "3.17", "先占型")},
      {uniform(18, "不能确定", "1", 2, "较不符合", "1", 4, "较不符合", "1"), results("2.92", "2.83", "拒绝型")},
      {uniform(18, "不能确定", "1", 13, "较符合", "0", 9, "较符合", "1"), results("2.92", "3.17", "恐惧型")},
      // texts outside the table add 0; item 19 counts as anxiety over the fixed six
      {uniform(18, "不能确定", "1", 1, "", "1", 3, "不能确定 ", "1"), results("2.75", "2.50", "拒绝型")},
      {uniform(19, "不能确定", "1", 1, "较符合", "1", 19, "完全符合", "1"), results("3.08", "3.83", "先占型")},
      {"[]", results(".00", ".00", "拒绝型")},
    };
    for (Object[] row : rows) assertEquals((String) row[0], row[1], score((String) row[0]));
  }

  @Test
  public void everyItemCountsInItsOwnMean() {
    for (int item = 1; item <= 18; item++) {
      boolean anxiety = false;
      for (int n : ANXIETY) anxiety |= n == item;
      List<String> expected = anxiety ? results("3.00", "3.33", null) : results("3.17", "3.00", null);
      assertEquals("item " + item, expected, score(uniform(18, "不能确定", "1", item, "完全符合", "1")));
    }
  }
}
