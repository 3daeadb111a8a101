package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.List;
import org.junit.Test;

public class SensoryIntegrationScaleTest {
  private static final Deliverable D = Deliverable.SensoryIntegrationScale;
  private static final String TEMPLATE = Sheets.template("o0", "o1", "o2", "o3", "o4");
  private static final String[] NAMES = {
    "前庭失衡得分", "前庭失衡症状", "触觉过分防御得分", "触觉过分防御症状", "本体感失调得分", "本体感失调症状",
    "学习能力发展不足得分", "学习能力发展不足症状", "大年龄的特殊问题得分", "大年龄的特殊问题症状",
  };
  private static final String EMPTY = "-55";
  private static final String SEVERE = "重度失调";

  private static List<String> results(String answers, String template) {
    return Results.of(D, answers, template, "儿童感觉统合能力发展评定量表", List.of());
  }

  /** Items 1 to 14 worth `raw` points in all (five a piece, the rest on one item), nothing else. */
  private static String firstRangeRaw(int raw) {
    return Results.items(14, n -> {
      int points = Math.max(0, Math.min(5, raw - 5 * (n - 1)));
      return new String[] {points == 0 ? Results.NONE : "o" + (points - 1), "1"};
    });
  }

  private static List<String> firstRange(String score, String band) {
    return Results.lines(NAMES, score, band, EMPTY, SEVERE, EMPTY, SEVERE, EMPTY, SEVERE, EMPTY, SEVERE);
  }

  @Test
  public void gradesTheConvertedScoreOfEachRange() {
    Object[][] rows = {
      {"[]", firstRange(EMPTY, SEVERE)},
      {firstRangeRaw(49), firstRange("18.5", SEVERE)},
      {firstRangeRaw(50), firstRange("20", "中度失调")},
      {firstRangeRaw(56), firstRange("29", "中度失调")},
      {firstRangeRaw(57), firstRange("30.5", "轻度失调")},
      {firstRangeRaw(63), firstRange("39.5", "轻度失调")},
      {firstRangeRaw(64), firstRange("41", "正常")},
      {Sheets.repeated(14, "o4", "1"), firstRange("50", "正常")},
      {Sheets.repeated(14, "o0", "1"), firstRange("-34", SEVERE)},
      // no item is reversed, whatever its direction
      {Sheets.repeated(14, "o4", "0"), firstRange("50", "正常")},
      {Results.at(35, new int[] {15}, "o4", "1"), Results.lines(NAMES,
          EMPTY, SEVERE, "-47.5", SEVERE, EMPTY, SEVERE, EMPTY, SEVERE, EMPTY, SEVERE)},
      {Results.at(35, Results.range(15, 35), "o4", "1"), Results.lines(NAMES,
          EMPTY, SEVERE, "102.5", "正常", EMPTY, SEVERE, EMPTY, SEVERE, EMPTY, SEVERE)},
      {Results.at(47, Results.range(36, 47), "o4", "1"), Results.lines(NAMES,
          EMPTY, SEVERE, EMPTY, SEVERE, "35", "轻度失调", EMPTY, SEVERE, EMPTY, SEVERE)},
      {Results.at(55, Results.range(48, 55), "o4", "1"), Results.lines(NAMES,
          EMPTY, SEVERE, EMPTY, SEVERE, EMPTY, SEVERE, "5", SEVERE, EMPTY, SEVERE)},
      // the last range takes every item from the 56th on
      {Results.at(65, Results.range(56, 65), "o4", "1"), Results.lines(NAMES,
          EMPTY, SEVERE, EMPTY, SEVERE, EMPTY, SEVERE, EMPTY, SEVERE, "20", "中度失调")},
      {Sheets.repeated(58, "o2", "1"), Results.lines(NAMES,
          "8", SEVERE, "39.5", "轻度失调", "-1", SEVERE, "-19", SEVERE, "-41.5", SEVERE)},
    };
    for (Object[] row : rows) assertEquals((String) row[0], row[1], results((String) row[0], TEMPLATE));
  }

  @Test
  public void aSharedOptionTextScoresAsTheLowerNumberedOption() {
    String template = Sheets.template("o0", "dup", "o2", "dup", "o4");
    assertEquals(firstRange("-52", SEVERE), results(Sheets.directedAnswers("dup", "1"), template));
  }

  @Test
  public void fourOptionsAreTooFew() {
    assertEquals(Host.ERROR_REPLY, Host.call(D, "[]", Sheets.template("o0", "o1", "o2", "o3")));
  }
}
