package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

public class DepressionScreenScaleTest {
  private static final String TEMPLATE = Sheets.template("o0", "o1", "o2", "o3", "o4");
  private static final String NONE = "没有忧郁症(注意自我保重)";
  private static final String MILD = "可能有轻微忧郁症(建议咨询心理医生或心理医学工作者)";
  private static final String MODERATE = "可能有中度忧郁症 (最好咨询心理医生或心理医学工作者)";
  private static final String MARKED = "可能有中重度忧郁症(建议咨询心理医生或精神科医生)";
  private static final String SEVERE = "可能有重度忧郁症(一定要看心理医生或精神科医生)";
  private static final String ALERT = "提示=测试者的心理问题需要关注，必要时需要去看心理咨询与精神科医生。";

  /** Item n answered with option points[n - 1]. */
  private static String sheet(int... points) {
    String[] texts = new String[points.length];
    for (int i = 0; i < points.length; i++) texts[i] = "o" + points[i];
    return Sheets.answers(texts);
  }

  private static List<String> results(String answers, String template) {
    Json.Obj document = Host.document(Deliverable.DepressionScreenScale, answers, template);
    assertEquals("抑郁症筛查量表", document.get("scaleName"));
    return Results.appended(document, template);
  }

  private static List<String> expected(int total, String band, boolean alert) {
    List<String> pairs = new ArrayList<>(List.of("总分=" + total));
    if (band != null) pairs.add("解读=" + band);
    if (alert) pairs.add(ALERT);
    return pairs;
  }

  @Test
  public void bandsTheTotalAndAlertsOnItemsOneFourAndNine() {
    Object[][] rows = {
      {sheet(0, 0, 0, 0, 0, 0, 0, 0, 0), 0, NONE, false},
      {sheet(1, 1, 0, 1, 0, 0, 0, 0, 1), 4, NONE, false},
      {sheet(0, 3, 2, 0, 0, 0, 0, 0, 0), 5, MILD, false},
      {sheet(0, 3, 3, 0, 3, 0, 0, 0, 0), 9, MILD, false},
      {sheet(0, 3, 3, 0, 3, 1, 0, 0, 0), 10, MODERATE, false},
      {sheet(1, 3, 3, 1, 3, 3, 0, 0, 0), 14, MODERATE, false},
      {sheet(1, 3, 3, 1, 3, 3, 1, 0, 0), 15, MARKED, false},
      {sheet(1, 3, 3, 1, 3, 3, 3, 1, 1), 19, MARKED, false},
      {sheet(1, 3, 3, 1, 3, 3, 3, 2, 1), 20, SEVERE, false},
      {sheet(3, 3, 3, 3, 3, 3, 3, 3, 3), 27, SEVERE, true},
      {sheet(3, 3, 3, 3, 3, 3, 3, 3, 3, 1), 28, null, true},
      {sheet(1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3), 27, SEVERE, false},
      {sheet(0, 0, 0, 0, 0, 0, 0, 0, 2), 2, NONE, true},
      {sheet(0, 3, 0, 0, 0, 0, 0, 0, 0), 3, NONE, false},
      {sheet(0, 0, 0, 3, 0, 0, 0, 0, 0), 3, NONE, true},
      {sheet(2, 0, 0, 0, 0, 0, 0, 0, 0), 2, NONE, true},
      {sheet(4, 4, 4, 4, 4, 4, 4, 4, 4), 0, NONE, false},
      // Lists too short to hold item 4 or 9: a missing item raises nothing.
      {"[]", 0, NONE, false},
      {sheet(3), 3, NONE, true},
      {sheet(1, 0, 0, 3), 4, NONE, true},
      {sheet(1, 3, 3, 1, 3, 3, 3, 3), 20, SEVERE, false},
    };
    for (Object[] row : rows)
      assertEquals((String) row[0], expected((Integer) row[1], (String) row[2], (Boolean) row[3]),
          results((String) row[0], TEMPLATE));
  }

  @Test
  public void theAlertComparesWithOptionsTwoAndThreeThemselves() {
    // Option 2 shares option 1's text: the answer scores 1, and still alerts.
    assertEquals(expected(1, NONE, true), results(Sheets.answers("x"), Sheets.template("o0", "x", "x", "o3")));
  }

  @Test
  public void optionZeroIsNeverReadButOptionThreeIs() {
    String noNameFirst = "{\"a\":1,\"b\":2,\"o\":[{},{\"name\":\"o1\"},{\"name\":\"o2\"},{\"name\":\"o3\"}]}";
    assertEquals(expected(3, NONE, true), results(sheet(3), noNameFirst));
    assertEquals(Host.ERROR_REPLY, Host.call(Deliverable.DepressionScreenScale, "[]", Sheets.template("o0", "o1", "o2")));
  }
}
