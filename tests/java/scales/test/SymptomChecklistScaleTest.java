package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.List;
import org.junit.Test;

public class SymptomChecklistScaleTest {
  private static final Deliverable D = Deliverable.SymptomChecklistScale;
  private static final String TEMPLATE = Sheets.template("o0", "o1", "o2", "o3", "o4");
  private static final String[] NAMES = {
    "总分", "躯体化得分", "强迫症状得分", "人际关系敏感得分", "抑郁得分", "焦虑得分",
    "敌对得分", "恐怖得分", "偏执得分", "精神病症得分", "其他得分",
  };
  private static final int[] SOMATIC = {1, 4, 12, 27, 40, 42, 48, 49, 52, 53, 56, 58};
  private static final int[] DEPRESSION = {5, 14, 15, 20, 22, 26, 29, 30, 31, 32, 54, 71, 79};

  private static List<String> results(String answers, String template) {
    return Results.of(D, answers, template, "症状自评量表", List.of());
  }

  /** The total and the somatic and depression factors; every other factor 0. */
  private static List<String> two(String total, String somatic, String depression) {
    return Results.lines(NAMES, total, somatic, "0", "0", depression, "0", "0", "0", "0", "0", "0");
  }

  @Test
  public void dividesEachFactorByItsItemCountAndAddsTheUncutValues() {
    Object[][] rows = {
      {"[]", two("0", "0", "0")},
      {Sheets.repeated(90, "o0", "1"), Results.lines(NAMES, "10", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1")},
      {Sheets.repeated(90, "o4", "1"), Results.lines(NAMES, "50", "5", "5", "5", "5", "5", "5", "5", "5", "5", "5")},
      {Sheets.repeated(90, "o2", "1"), Results.lines(NAMES, "30", "3", "3", "3", "3", "3", "3", "3", "3", "3", "3")},
      // only "1" scores; reverse scoring does not exist here
      {Sheets.repeated(90, "o4", "0"), two("0", "0", "0")},
      {Sheets.repeated(90, "o4", "2"), two("0", "0", "0")},
      // 35 / 12 = 2.9166...: cut, not rounded
      {Results.items(90, n -> new String[] {n == 58 ? "o1" : Results.contains(SOMATIC, n) ? "o2" : Results.NONE, "1"}),
          two("2.91", "2.91", "0")},
      // a skipped item still counts in the divisor: 55 / 12
      {Results.items(90, n -> Results.contains(SOMATIC, n) ? new String[] {"o4", n == 58 ? "0" : "1"}
          : new String[] {Results.NONE, "1"}), two("4.58", "4.58", "0")},
      // 23 / 12 + 14 / 13 = 2.9935...; the cut texts would add up to 2.98
      {Results.items(90, n -> new String[] {
          n == 1 ? "o0" : n == 5 ? "o1" : Results.contains(SOMATIC, n) ? "o1" : Results.contains(DEPRESSION, n) ? "o0" : Results.NONE,
          "1"}), two("2.99", "1.91", "1.07")},
      // items after the 90th go to the last factor, still divided by 7
      {Results.at(100, Results.range(91, 100), "o4", "1"),
          Results.lines(NAMES, "7.14", "0", "0", "0", "0", "0", "0", "0", "0", "0", "7.14")},
    };
    for (Object[] row : rows) assertEquals((String) row[0], row[1], results((String) row[0], TEMPLATE));
  }

  @Test
  public void aSharedOptionTextScoresAsTheLowerNumberedOption() {
    String template = Sheets.template("o0", "o1", "dup", "o3", "dup");
    // item 1 (somatic): 3 / 12 = 0.25
    assertEquals(two("0.25", "0.25", "0"), results(Sheets.directedAnswers("dup", "1"), template));
  }

  @Test
  public void fourOptionsAreTooFew() {
    assertEquals(Host.ERROR_REPLY, Host.call(D, "[]", Sheets.template("o0", "o1", "o2", "o3")));
  }
}
