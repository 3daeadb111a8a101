package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

public class DepressionStatusScaleTest {
  private static final String[] OPTIONS = {"从无或偶尔", "有时", "经常", "总是如此"};
  private static final String TEMPLATE = Sheets.template(OPTIONS);

  /** Twenty answers worth `sum` points, every second one reversed. */
  private static String worth(int sum) {
    List<String> answers = new ArrayList<>();
    int left = sum;
    for (int n = 1; n <= 20; n++) {
      int points = Math.min(4, left - (20 - n));
      left -= points;
      boolean reversed = n % 2 == 0;
      answers.add(OPTIONS[reversed ? 4 - points : points - 1]);
      answers.add(reversed ? "0" : "1");
    }
    return Sheets.directedAnswers(answers.toArray(new String[0]));
  }

  private static List<String> score(String answers) {
    Json.Obj document = Host.document(Deliverable.DepressionStatusScale, answers, TEMPLATE);
    assertEquals("抑郁状态问卷", document.get("scaleName"));
    return Results.appended(document, TEMPLATE);
  }

  @Test
  public void bandsTheIndexOfTheSumOverEighty() {
    Object[][] rows = {
      {20, ".25", "无抑郁"},
      {39, ".49", "无抑郁"},
      {40, ".50", "轻微至轻度抑郁"},
      {47, ".59", "轻微至轻度抑郁"},
      {48, ".60", "中至重度抑郁"},
      {55, ".69", "中至重度抑郁"},
      {56, ".70", "重度抑郁"},
      {80, "1.00", "重度抑郁"},
    };
    for (Object[] row : rows)
      assertEquals("sum " + row[0], List.of("总分=" + row[1], "解读=" + row[2]), score(worth((Integer) row[0])));
  }

  @Test
  public void reversesEveryDirectionButOne() {
    String[][] rows = {
      {"[]", ".00", "无抑郁"},
      {Sheets.repeated(20, "从无或偶尔", "1"), ".25", "无抑郁"},
      {Sheets.repeated(20, "总是如此", "1"), "1.00", "重度抑郁"},
      {Sheets.repeated(20, "总是如此", "0"), ".25", "无抑郁"},
      {Sheets.repeated(20, "从无或偶尔", "2"), "1.00", "重度抑郁"},
      {Sheets.repeated(20, "有时", " 1"), ".75", "重度抑郁"},
      // Past the twentieth item the answers still count: the index passes 1.00.
      {Sheets.repeated(22, "总是如此", "1"), "1.10", "重度抑郁"},
      // Texts outside the table, in another case or with a space, give 0 in either direction.
      {Sheets.directedAnswers("有时 ", "1", "从无", "0", "总是", "1", "", "0"), ".00", "无抑郁"},
      // A missing or non-string direction reverses; a missing answer gives 0.
      {"[{\"checkItems\":\"有时\"},{\"checkItems\":\"有时\",\"scoreDirection\":1},{\"scoreDirection\":\"1\"},null,"
          + "{\"CHECKITEMS\":\"经常\",\"SCOREDIRECTION\":\"1\"}]", ".11", "无抑郁"},
    };
    for (String[] row : rows) assertEquals(row[0], List.of("总分=" + row[1], "解读=" + row[2]), score(row[0]));
  }
}
