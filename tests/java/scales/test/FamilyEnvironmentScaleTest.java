package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.Test;

public class FamilyEnvironmentScaleTest {
  private static final String TEMPLATE = Sheets.template("是", "否");
  private static final String YES = "是";
  private static final String NO = "否";

  /** Name, added items, subtracted items (58 twice), low and high cut-offs. */
  private static final Object[][] DIMENSIONS = {
    {"亲密度", new int[] {11, 41, 61}, new int[] {1, 21, 31, 51, 71, 81}, 5, 8},
    {"情感表达", new int[] {2, 22, 52, 72}, new int[] {12, 32, 42, 62, 82}, 4, 7},
    {"矛盾性", new int[] {13, 33, 63}, new int[] {3, 23, 43, 53, 73, 83}, 1, 5},
    {"独立性", new int[] {4, 54}, new int[] {14, 24, 34, 44, 64, 74, 84}, 3, 7},
    {"成功性", new int[] {55, 65}, new int[] {5, 15, 25, 35, 45, 75, 85}, 5, 8},
    {"文化性", new int[] {16, 36, 46, 76}, new int[] {6, 26, 56, 66, 86}, 3, 7},
    {"娱乐性", new int[] {7, 27, 57, 87}, new int[] {17, 37, 47, 67, 77}, 3, 6},
    {"道德宗教观", new int[] {18, 38, 88}, new int[] {8, 28, 48, 58, 68, 78}, 4, 7},
    {"组织性", new int[] {29, 49, 79}, new int[] {19, 39, 59, 69, 89}, 5, 8},
    {"控制性", new int[] {10, 20, 60, 70}, new int[] {30, 40, 50, 80, 90}, 2, 5},
  };

  private static String[] answers(int count, String text) {
    String[] answers = new String[count];
    Arrays.fill(answers, text);
    return answers;
  }

  private static String call(String answers) {
    return Host.call(Deliverable.FamilyEnvironmentScale, answers, TEMPLATE);
  }

  /** All twenty results in order, checked to be the same in the entries and the template. */
  private static List<String> results(String answers) {
    Json.Obj document = (Json.Obj) Json.parse(call(answers));
    assertEquals("家庭环境量表中文版", document.get("scaleName"));
    List<String> results = new ArrayList<>();
    for (Object entry : document.list("resultMapList")) {
      List<String> pairs = ((Json.Obj) entry).pairs();
      assertEquals(2, pairs.size());
      results.addAll(pairs);
    }
    assertEquals(results, Results.appended(document, TEMPLATE));
    return results;
  }

  private static List<String> expected(String[] scores, String[] bands) {
    List<String> expected = new ArrayList<>();
    for (int d = 0; d < 10; d++) {
      expected.add(DIMENSIONS[d][0] + "得分=" + scores[d]);
      expected.add(DIMENSIONS[d][0] + "=" + bands[d]);
    }
    return expected;
  }

  @Test
  public void scoresAllYesAndAllOtherAnswers() {
    List<String> allYes = expected(
        new String[] {"6.00", "5.00", "6.00", "7.00", "7.00", "5.00", "4.00", "7.00", "5.00", "5.00"},
        new String[] {"中等", "中等", "高分", "中等", "中等", "中等", "中等", "中等", "低分", "中等"});
    List<String> allOther = expected(
        new String[] {"3.00", "4.00", "3.00", "2.00", "2.00", "4.00", "3.00", "3.00", "3.00", "4.00"},
        new String[] {"低分", "低分", "中等", "低分", "低分", "中等", "低分", "低分", "低分", "中等"});
    assertEquals(allYes, results(Sheets.answers(answers(90, YES))));
    assertEquals(allOther, results(Sheets.answers(answers(90, NO))));
    assertEquals(allOther, results(Sheets.answers(answers(90, "是 "))));
    assertEquals(allOther, results(Sheets.answers(answers(90, ""))));
    // Missing items, or answers without a string text, read as not "是".
    assertEquals(allOther, results("[]"));
    assertEquals(allOther, results("[{\"checkItems\":1},{\"CHECKITEMS\":\"否\"},{}]"));
  }

  @Test
  public void itemNineAndItemsPastNinetyChangeNothing() {
    String[] yes = answers(90, YES);
    String reply = call(Sheets.answers(yes));
    yes[8] = NO;
    assertEquals(reply, call(Sheets.answers(yes)));
    String[] longer = answers(120, NO);
    System.arraycopy(answers(90, YES), 0, longer, 0, 90);
    assertEquals(reply, call(Sheets.answers(longer)));
  }

  /** A sheet on which dimension d scores `score`: its items earn points one by one. */
  private static String scoring(int d, int score) {
    int[] added = (int[]) DIMENSIONS[d][1];
    int[] subtracted = (int[]) DIMENSIONS[d][2];
    String[] answers = answers(90, NO);
    for (int item : added) answers[item - 1] = YES;
    int points = d == 6 ? -1 : 0;
    for (int item : added) if (points < score) { answers[item - 1] = NO; points++; }
    for (int item : subtracted) if (points < score && item != 58) { answers[item - 1] = YES; points++; }
    if (points < score) { answers[57] = YES; points += 2; }
    assertEquals(score, points);
    return Sheets.answers(answers);
  }

  @Test
  public void eachCutOffAndItsNeighbourBand() {
    for (int d = 0; d < 10; d++) {
      int low = (int) DIMENSIONS[d][3];
      int high = (int) DIMENSIONS[d][4];
      int[] scores = {low, low + 1, high, high + 1};
      String[] bands = {"低分", "中等", "中等", "高分"};
      for (int i = 0; i < 4; i++) {
        if (d == 8 && scores[i] == 9) continue;  // 组织性 has eight items: at most 8
        List<String> results = results(scoring(d, scores[i]));
        assertEquals(List.of(DIMENSIONS[d][0] + "得分=" + scores[i] + ".00", DIMENSIONS[d][0] + "=" + bands[i]),
            results.subList(2 * d, 2 * d + 2));
      }
    }
  }

  @Test
  public void recreationCanFallBelowZeroAndItemFiftyEightCountsTwice() {
    List<String> results = results(scoring(6, -1));
    assertEquals(List.of("娱乐性得分=-1.00", "娱乐性=低分"), results.subList(12, 14));
    results = results(scoring(7, 10));
    assertEquals(List.of("道德宗教观得分=10.00", "道德宗教观=高分"), results.subList(14, 16));
    String[] only58 = answers(90, NO);
    only58[57] = YES;
    assertEquals(List.of("道德宗教观得分=5.00", "道德宗教观=中等"), results(Sheets.answers(only58)).subList(14, 16));
    assertEquals(List.of("组织性得分=8.00", "组织性=中等"), results(scoring(8, 8)).subList(16, 18));
  }

  @Test
  public void anAnswerListThatDoesNotParseIsReportedFirst() throws Exception {
    String out = new String(ConsoleTest.stdout("FamilyEnvironmentScale", "[{\"checkItems\":", TEMPLATE),
        StandardCharsets.UTF_8);
    assertEquals("ans解析错误.\n" + ConsoleTest.CONSOLE_LINE + Host.ERROR_REPLY + "\n", out);
    out = new String(ConsoleTest.stdout("FamilyEnvironmentScale", "{}", TEMPLATE), StandardCharsets.UTF_8);
    assertEquals(ConsoleTest.CONSOLE_LINE + Host.ERROR_REPLY + "\n", out);
    assertEquals(Host.ERROR_REPLY, call("["));
    assertEquals(Host.ERROR_REPLY, Host.call(Deliverable.FamilyEnvironmentScale, "[]", "[]"));
  }
}
