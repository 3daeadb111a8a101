package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

public class InterpersonalTrustScaleTest {
  private static final String TEMPLATE = Sheets.template("o0", "o1", "o2", "o3", "o4", "o5");

  /** Forward answers that add up to `total`: fives, then one smaller answer. */
  private static String total(int total) {
    List<String> pairs = new ArrayList<>();
    for (int i = 0; i < total / 5; i++) pairs.addAll(List.of("o4", "1"));
    if (total % 5 > 0) pairs.addAll(List.of("o" + (total % 5 - 1), "1"));
    return Sheets.directedAnswers(pairs.toArray(new String[0]));
  }

  @Test
  public void theTrustLevelFollowsTheTotal() {
    Object[][] rows = {
      {"[]", "0", "信任度低"},
      {total(74), "74", "信任度低"},
      {total(75), "75", "信任度高"},
      {total(125), "125", "信任度高"},
      {Sheets.directedAnswers("o2", "1", "o2", "0", "o0", "0", "o4", "0"), "12", "信任度低"},
      {Sheets.directedAnswers("o4", "2", "o4", "", "o4", "1 ", "o5", "1", "o5", "0"), "0", "信任度低"},
    };
    for (Object[] row : rows) {
      Json.Obj document = Host.document(Deliverable.InterpersonalTrustScale, (String) row[0], TEMPLATE);
      assertEquals("人际信任量表", document.get("scaleName"));
      // "信任度" follows the first result map in the entry and in the template.
      List<String> expected = List.of("总分=" + row[1], "信任度=" + row[2]);
      assertEquals((String) row[0], expected, Json.entry(document).pairs());
      Results.appended((String) row[0], document, TEMPLATE, List.of());
    }
  }

  @Test
  public void fourOptionsGiveTheErrorReply() {
    assertEquals(Host.ERROR_REPLY, Host.call(Deliverable.InterpersonalTrustScale, "[]", Sheets.template("o0", "o1", "o2", "o3")));
  }

  @Test
  public void writesOneScoreLinePerCall() throws Exception {
    SelfRatedDepressionScaleTest.assertScoreLine(Deliverable.InterpersonalTrustScale, total(74), TEMPLATE, "74");
  }
}
