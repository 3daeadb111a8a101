package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

public class HappinessScaleTest {
  private static final Deliverable SCALE = Deliverable.HappinessScale;
  private static final String TEMPLATE = Sheets.template(Results.numbered(4));
  private static final List<Integer> NEGATIVE = List.of(5, 6, 7, 8, 9, 11, 13, 16, 17, 18, 20, 22);

  private static List<String> results(int overall, int pa, int na, int pe, int ne) {
    return List.of("总的幸福度得分=" + overall, "正性情感（PA）=" + pa, "负性情感(NA)=" + na,
        "正性体验（PE）=" + pe, "负性体验（NE）=" + ne);
  }

  /** 24 forward answers: option 2 on the negative items or on the positive ones, option 0 elsewhere. */
  private static String sheet(boolean negativeHigh) {
    List<String> pairs = new ArrayList<>();
    for (int n = 1; n <= 24; n++) {
      pairs.add(NEGATIVE.contains(n) == negativeHigh ? "o2" : "o0");
      pairs.add("1");
    }
    return Sheets.directedAnswers(pairs.toArray(new String[0]));
  }

  @Test
  public void scoresOptionsOneAndTwoWithReversedPointsTwoAndOne() {
    Object[][] rows = {
      {"[]", results(0, 0, 0, 0, 0)},
      {Results.onlyItem(2, "o2", "1"), results(2, 2, 0, 0, 0)},
      {Results.onlyItem(2, "o2", "0"), results(1, 1, 0, 0, 0)},
      {Results.onlyItem(2, "o1", "1"), results(1, 1, 0, 0, 0)},
      {Results.onlyItem(2, "o1", "0"), results(2, 2, 0, 0, 0)},
      {Results.onlyItem(2, "o0", "1"), results(0, 0, 0, 0, 0)},
      {Results.onlyItem(2, "o0", "0"), results(0, 0, 0, 0, 0)},
      {Results.onlyItem(2, "o3", "0"), results(0, 0, 0, 0, 0)},
      {Results.onlyItem(5, "o2", "1"), results(-2, 0, 2, 0, 0)},
      {Results.onlyItem(12, "o2", "1"), results(2, 0, 0, 2, 0)},
      {Results.onlyItem(11, "o2", "1"), results(-2, 0, 0, 0, 2)},
      {Results.onlyItem(25, "o2", "1"), results(-2, 0, 0, 0, 2)},
      {Results.onlyItem(60, "o1", "0"), results(-2, 0, 0, 0, 2)},
      {sheet(true), results(-24, 0, 10, 0, 14)},
      {sheet(false), results(24, 10, 0, 14, 0)},
      {Sheets.repeated(24, "o2", "1"), results(0, 10, 10, 14, 14)},
    };
    for (Object[] row : rows) assertEquals((String) row[0], row[1], Results.of(SCALE, (String) row[0], TEMPLATE));
  }

  @Test
  public void directionsOtherThanOneOrZeroAddNothing() {
    for (String direction : new String[] {"", "2", " 1", "1 ", "10", "00"})
      assertEquals(direction, results(0, 0, 0, 0, 0), Results.of(SCALE, Sheets.repeated(24, "o2", direction), TEMPLATE));
    String faulty = "[{\"checkItems\":\"o2\"},{\"checkItems\":\"o2\",\"scoreDirection\":1}]";
    assertEquals(results(0, 0, 0, 0, 0), Results.of(SCALE, faulty, TEMPLATE));
  }

  @Test
  public void aTextSharedByOptionsOneAndTwoScoresAsOptionOne() {
    String template = Sheets.template("o0", "same", "same");
    assertEquals(results(1, 1, 0, 0, 0), Results.of(SCALE, Results.onlyItem(1, "same", "1"), template));
    assertEquals(results(2, 2, 0, 0, 0), Results.of(SCALE, Results.onlyItem(1, "same", "0"), template));
  }

  @Test
  public void readsOnlyOptionsOneAndTwo() {
    String unreadBroken = Sheets.template(Results.numbered(3)).replace("\"o0\"", "0");
    assertEquals(results(2, 2, 0, 0, 0), Results.of(SCALE, Results.onlyItem(1, "o2", "1"), unreadBroken));
    assertEquals(Host.ERROR_REPLY, Host.call(SCALE, "[]", Sheets.template(Results.numbered(2))));
  }
}
